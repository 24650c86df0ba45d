/*
 * Copies trees of live nodes and puts finished trees into a scene. Copying takes two passes over
 * shared state: the first builds nodes, components and fields and records which copy stands for
 * which original, and the second redirects references. A copy lies outside any scene until `plant`
 * checks its depth, attaches it and has `Lifecycle` refresh it.
 */
#include "engine/scene/loading/TreeBuilder.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

#include <unordered_map>

namespace engine {
namespace {

// A node without children has height 1.
int heightOf(const Node& node) {
    int below = 0;
    for (const auto& child : node.ownedChildren()) {
        below = std::max(below, heightOf(*child));
    }
    return below + 1;
}

} // namespace

struct TreeBuilder::Copying {
    std::unique_ptr<Node> copyNode(const Node& original) {
        auto node = std::make_unique<Node>(original.name_);
        node->tag_ = original.tag_;
        node->shown_ = original.shown_;
        node->copyPose(original);
        copies[&original] = node.get();
        for (const auto& source : original.components_) {
            Component& component = node->attach(source->componentType());
            component.enabled_ = source->enabled_;
            copyFields(source->componentType().schema(), &component, source.get());
            copies[source.get()] = &component;
        }
        for (const auto& child : original.children_) {
            addChild(*node, copyNode(*child));
        }
        return node;
    }

    void copyFields(const Schema& schema, void* to, void* from) {
        for (const Field& field : schema.fields()) {
            copyValue(*field.type, field.in(to), field.in(from));
        }
    }

    // Records, lists and tables are taken apart, however deeply nested, so that the handles inside
    // them are reached and noted for `remapReferences`.
    void copyValue(const ValueType& type, void* to, void* from) {
        using Kind = ValueType::Kind;
        if (type.kind == Kind::Record) {
            copyFields(type.schema(), to, from);
        } else if (type.kind == Kind::List || type.kind == Kind::Table) {
            type.reset(to, type.count(from));
            for (int i = 0; i < type.count(from); ++i) {
                copyValue(type.element(), type.at(to, i), type.at(from, i));
                if (type.kind == Kind::Table) {
                    type.keyAt(to, i) = type.keyAt(from, i);
                }
            }
        } else {
            type.copy(to, from);
            if (type.kind == Kind::Node || type.kind == Kind::Component) {
                references.push_back(static_cast<Handle*>(to));
            }
        }
    }

    // Must wait until the whole tree is copied, as a handle may point to a node that is copied
    // later. A target outside the tree is not in `copies`, so the copy goes on sharing it with the
    // original.
    void remapReferences() const {
        for (Handle* reference : references) {
            if (const auto copy = copies.find(reference->object()); copy != copies.end()) {
                reference->pointAt(copy->second);
            }
        }
    }

    std::unordered_map<const Object*, Object*> copies;
    // These point into the fields of the copy, so no list there may be resized before
    // `remapReferences` has run.
    std::vector<Handle*> references;
};

std::unique_ptr<Node> TreeBuilder::copy(const Node& original) {
    requireRoom();
    Copying copying;
    std::unique_ptr<Node> tree = copying.copyNode(original);
    copying.remapReferences();
    return tree;
}

Node& TreeBuilder::plant(std::unique_ptr<Node> tree, Ref<Node> parent) {
    Node& holder = parent ? *parent : scenes().active().root();
    // Comes before `addChild`, so that a tree that is too deep is freed and the scene stays
    // unchanged.
    requireDepth(*tree, holder);
    Node& node = addChild(holder, std::move(tree));
    systemOf<Lifecycle>().refresh(node);
    return node;
}

void TreeBuilder::requireRoom() {
    if (liveNodes >= kMaxLiveNodes) {
        throw std::length_error(concat("there are ", kMaxLiveNodes, " nodes already"));
    }
}

// The nameless root is not counted. A tree of height 3 below a child of a top-level node gives 3 +
// 2 = 5; a depth of 128 is still accepted.
void TreeBuilder::requireDepth(const Node& tree, const Node& parent) {
    int depth = heightOf(tree);
    for (const Node* node = &parent; node->parent_ != nullptr; node = node->parent_) {
        ++depth;
    }
    if (depth > kMaxTreeDepth) {
        throw std::length_error(concat("nodes would lie more than ", kMaxTreeDepth, " deep"));
    }
}

} // namespace engine
