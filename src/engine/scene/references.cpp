/*
 * Turns a slash-separated reference into the nodes it names, seen from a given node. The first
 * step picks the starting set: an empty one goes to the top of the tree, a dot, two dots or a star
 * are taken from the node itself, and a name is searched for in ever wider scopes. Each later step
 * replaces the whole set with what it leads to, so a step that matches nothing leaves an empty
 * result.
 */
#include "engine/scene/references.h"

#include "engine/scene/TreeBuilder.h"

#include <algorithm>

namespace engine {
namespace {

using Nodes = std::vector<Node*>;

/// Shallowest first. `searched` is a branch that has been looked through already.
Node* findBelow(Node& top, std::string_view name, const Node* searched) {
    // The list grows while it is walked, so it is read by index: push_back may move its elements.
    // The top itself is tested first.
    Nodes queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->name() == name) {
            return queue[i];
        }
        for (const auto& child : queue[i]->ownedChildren()) {
            if (child.get() != searched) {
                queue.push_back(child.get());
            }
        }
    }
    return nullptr;
}

Nodes findNearest(Node& from, std::string_view name) {
    const Node* searched = nullptr;
    for (Node* scope = &from; scope != nullptr; scope = TreeBuilder::above(*scope)) {
        if (Node* found = findBelow(*scope, name, searched)) {
            return {found};
        }
        // The next scope up need not search this branch again. What is nearer therefore wins over
        // an equal name further out.
        searched = scope;
    }
    return {};
}

Nodes follow(const Nodes& nodes, std::string_view step) {
    Nodes next;
    for (Node* node : nodes) {
        if (step == "*") {
            std::ranges::transform(node->ownedChildren(), std::back_inserter(next), &std::unique_ptr<Node>::get);
        } else if (Node* found = step == "."    ? node
                                 : step == ".." ? node->parent().get()
                                                : node->findChild(step).get()) {
            if (next.empty() || next.back() != found) {
                next.push_back(found);
            }
        }
    }
    return next;
}

Node& topOf(Node& node) {
    Node* above = TreeBuilder::above(node);
    return above != nullptr ? topOf(*above) : node;
}

} // namespace

std::vector<Node*> resolveReference(Node& from, std::string_view reference) {
    const List<std::string> steps = split(reference, '/');
    const std::string& first = steps[0];
    Nodes nodes = first.empty()                                   ? Nodes{&topOf(from)}
                  : first == "." || first == ".." || first == "*" ? follow({&from}, first)
                                                                  : findNearest(from, first);
    for (int i = 1; i < steps.count(); ++i) {
        nodes = follow(nodes, steps[i]);
    }
    return nodes;
}

} // namespace engine
