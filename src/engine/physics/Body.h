#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Lets physics move its node in the plane, turning about the node's own position. Its shape is made of the colliders
/// on and below the node, down to the next body. A collider with no body above it is a wall.
///
/// Lengths are those of the node's world: units before a camera, pixels on an overlay. Any field, and the node's pose
/// and scale, may be changed at any time. Hidden or disabled, it stands still and keeps its velocity.
class Body final : public Component {
public:
    /// In scenes: dynamic, kinematic or static.
    enum class Type {
        Dynamic,   ///< Falls, is pushed and bumps into all other solids.
        Kinematic, ///< Follows its velocity, whatever is in the way.
        Static,    ///< Has no velocity.
    };

    /// Downwards, in units a second squared; a hundred times as many pixels.
    static constexpr float kGravity = 9.81F;

    static void describe(Schema& schema);

    /// Pushes a dynamic body for the length of the next step.
    void addForce(Vec2 force);
    /// Changes a dynamic body's velocity at once, by `impulse` over its mass.
    void addImpulse(Vec2 impulse);

    Type type = Type::Dynamic;
    bool simulated = true; ///< When false, it and its colliders are left out of physics. The pointer still hits them.
    Vec2 velocity;
    float spin = 0; ///< Degrees a second, anticlockwise.
    float mass = 1;
    float gravityScale = 1;
    float drag = 0; ///< Speed falls to about a third in 1 / drag seconds.
    float spinDrag = 0.05F;
    bool fixedRotation = false;
    bool continuous = false; ///< Does not pass through other dynamic bodies at high speed. Walls always stop it.
    float friction = 0.4F;
    float bounce = 0; ///< The share of its speed that it keeps in a bump. The higher of the two sides counts.

private:
    void onShow() override;
};

} // namespace engine
