#pragma once

#include "engine/scene/Node.h"

namespace engine {

inline constexpr int kMaxLiveNodes = 20'000;
inline constexpr int kMaxTreeDepth = 128;

/// Puts trees of nodes together outside any scene, where none of their components is called yet.
class TreeBuilder {
public:
    static Node& addChild(Node& parent, std::unique_ptr<Node> child) {
        return parent.adopt(std::move(child), Keep::LocalPose);
    }
    static Component& addComponent(Node& node, const ComponentType& type) { return node.attach(type); }
    /// Like `Node::parent`, but up to the nameless root of a scene.
    static Node* above(const Node& node) { return node.parent_; }
    static void startHidden(Node& node) { node.shown_ = false; }
    static void startDisabled(Component& component) { component.enabled_ = false; }

    static std::unique_ptr<Node> copy(const Node& original);

    /// Brings a finished tree to life below `parent`, or at the top of the active scene.
    static Node& plant(std::unique_ptr<Node> tree, Ref<Node> parent);

    /// Throws when there are so many nodes that no more may be copied.
    static void requireRoom();
    /// Throws when `tree` would reach too deep below `parent`. Walks of a tree recurse, so its depth must be bounded.
    static void requireDepth(const Node& tree, const Node& parent);

    static inline int liveNodes = 0; ///< Made, and not yet retired or freed.

private:
    struct Copying;
};

} // namespace engine
