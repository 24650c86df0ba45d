#pragma once

#include "engine/draw/DrawOrder.h"
#include "engine/scene/Node.h"

#include <initializer_list>

namespace engine {

class Collider;

/// What the pointer can hit, as things lie now. It holds only until a component is next called.
class HitTest {
public:
    HitTest();

    /// The node of the topmost graphic that catches the pointer there.
    Ref<Node> graphicAt(Vec2 screen) const;
    /// The node of the topmost collider there: overlays first, then by its sprite's order, then the last in the scene.
    Ref<Node> colliderAt(Vec2 screen) const;

    const std::vector<PlacedGraphic>& graphics() const { return graphics_; }

private:
    struct PlacedCollider {
        Collider* collider;
        Matrix toScreen;
        std::pair<bool, int> layer; ///< Whether it is on an overlay, and its order there.
        std::size_t place;          ///< In scene order.
    };

    void collectColliders(Node& node);

    std::vector<PlacedGraphic> graphics_;
    std::vector<PlacedCollider> colliders_; ///< The bottommost first.
};

/// From the node's plane to screen pixels.
Matrix screenMatrix(const Node& node);
/// The point of the node's plane that shows there; nothing when the node is flattened to a line or a point.
std::optional<Vec2> screenToLocal(const Node& node, Vec2 screen);

/// The first node from `start` upwards with a live component that handles one of the hooks.
Ref<Node> handlerAbove(Ref<Node> start, std::initializer_list<Hook> hooks);

} // namespace engine
