#pragma once

#include "engine/System.h"
#include "engine/input/Collider.h"
#include "engine/physics/Body.h"
#include "engine/scene/LiveSet.h"

namespace engine {
namespace physics {

class Solver;

// Every piece of a shape may have to be tried against every other, in every frame.
inline constexpr int kMaxBodies = 500;
inline constexpr int kMaxPieces = 500; ///< Of all colliders together. A box is one, and so is each point of an outline.
inline constexpr int kMaxTouches = 1000; ///< Further ones in the same step are not told of.

/// A collider that takes part in physics, and the body that it belongs to, if any.
struct Participant {
    Ref<Collider> collider;
    Ref<Body> body;
};

/// Two colliders that meet, in either order.
struct Touch {
    friend bool operator==(const Touch& a, const Touch& b) {
        return (a.one == b.one && a.other == b.other) || (a.one == b.other && a.other == b.one);
    }

    Ref<Collider> one;
    Ref<Collider> other;
};

} // namespace physics

/// Steps the bodies, then tells both sides of each collision and of each overlap with a trigger: the live components on
/// the collider's node and on its body's. It does nothing while there is neither a body nor a trigger.
///
/// A trigger meets every collider that is not on its own node or body, however either came to be there. Things on an
/// overlay never meet things before a camera. When one side is hidden or disabled, the other hears an exit; when it is
/// destroyed, nothing.
class Physics final : public System {
public:
    Physics();
    ~Physics() override;

    void stepPhysics() override;

    /// In the order they appeared.
    List<physics::Participant> participants();

    LiveSet<Body> bodies;
    LiveSet<Collider> colliders;

private:
    std::unique_ptr<physics::Solver> solver_; ///< Only while there are bodies.
    List<physics::Touch> collisions_;
    List<physics::Touch> overlaps_;
};

} // namespace engine
