#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// Turns the pointer's presses and moves into calls on the components under it, along both roads: graphics, whose
/// events bubble, and colliders. Any of those calls may hide or destroy anything.
class PointerRouter {
public:
    /// How far a held pointer travels, in screen pixels, before it drags.
    static constexpr float kDragThreshold = 10;

    void press(Vec2 screen);
    void move(Vec2 screen);
    /// A finger leaves what it was on. A mouse comes back with its next move.
    void release(Vec2 screen);
    /// Once in every frame that ends with the pointer down: things may have moved under it.
    void hold();

    const Pointer& pointer() const { return pointer_; }
    bool isDown() const { return down_; }

private:
    using Handler = void (Component::*)(const Pointer&);

    /// Who hears the rest of a gesture is settled when it begins.
    struct Gesture {
        Ref<Node> up;
        Ref<Node> tap;
        Ref<Node> drag;
        Ref<Node> collider;
        bool dragging = false;
    };

    void lookUnderPointer();
    void hover(Ref<Node> graphic, Ref<Node> collider);
    void drag();
    void deliver(Ref<Node> node, Hook hook, Handler handler);

    Pointer pointer_;
    bool down_ = false;
    Gesture gesture_;
    List<Ref<Node>> hovered_; ///< The node under the pointer, and then its ancestors.
    Ref<Node> hoveredCollider_;
};

} // namespace engine
