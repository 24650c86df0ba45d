/*
 * Turns a textual path into the nodes that it stands for. The first step picks a starting set: the
 * top, a step relative to `from`, or the nearest node of that name. `follow` then replaces the set
 * once for each later step. No state is kept, and the tree is reached through `Tree` alone. An
 * empty result means that nothing matched.
 */
#pragma once

#include "engine/base/Text.h"

#include <vector>

namespace engine {

/// How references are followed, in a live scene or in a tool's outline of one. `Tree` has a type `Node` and the static
/// functions `name`, `childCount`, `child`, `parent` and `above`, which also reaches the nameless top of a scene.
template <class Tree>
class ReferenceRules {
public:
    using Node = Tree::Node;
    using Nodes = std::vector<Node*>;

    static Nodes resolve(Node& from, std::string_view reference) {
        const List<std::string> steps = split(reference, '/');
        const std::string& first = steps[0];
        // "/Hall/Lamp" has an empty first step, so it starts at the top and then takes the child
        // Hall and its child Lamp.
        Nodes nodes = first.empty()                                   ? Nodes{&topOf(from)}
                      : first == "." || first == ".." || first == "*" ? follow({&from}, first)
                                                                      : findNearest(from, first);
        for (int i = 1; i < steps.count(); ++i) {
            nodes = follow(nodes, steps[i]);
        }
        return nodes;
    }

private:
    /// Shallowest first. `searched` is a branch that has been looked through already.
    static Node* findBelow(Node& top, std::string_view name, const Node* searched) {
        Nodes queue{&top};
        // Goes by index, since `push_back` may move the queue's storage.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (Tree::name(*queue[i]) == name) {
                return queue[i];
            }
            for (std::size_t position = 0; position < Tree::childCount(*queue[i]); ++position) {
                if (Node* child = &Tree::child(*queue[i], position); child != searched) {
                    queue.push_back(child);
                }
            }
        }
        return nullptr;
    }

    static Nodes findNearest(Node& from, std::string_view name) {
        const Node* searched = nullptr;
        // Widens the search by one ancestor at a time and leaves out the branch just searched, so
        // a match below a closer ancestor wins over one further off.
        for (Node* scope = &from; scope != nullptr; scope = Tree::above(*scope)) {
            if (Node* found = findBelow(*scope, name, searched)) {
                return {found};
            }
            searched = scope;
        }
        return {};
    }

    // Among children of the same name the first one is taken.
    static Node* takeStep(Node& node, std::string_view step) {
        if (step == "." || step == "..") {
            return step == "." ? &node : Tree::parent(node);
        }
        for (std::size_t position = 0; position < Tree::childCount(node); ++position) {
            if (Node& child = Tree::child(node, position); Tree::name(child) == step) {
                return &child;
            }
        }
        return nullptr;
    }

    static Nodes follow(const Nodes& nodes, std::string_view step) {
        Nodes next;
        for (Node* node : nodes) {
            if (step == "*") {
                for (std::size_t position = 0; position < Tree::childCount(*node); ++position) {
                    next.push_back(&Tree::child(*node, position));
                }
            } else if (Node* found = takeStep(*node, step); found && (next.empty() || next.back() != found)) {
                next.push_back(found);
            }
        }
        return next;
    }

    static Node& topOf(Node& node) {
        Node* above = Tree::above(node);
        return above != nullptr ? topOf(*above) : node;
    }
};

} // namespace engine
