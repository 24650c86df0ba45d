#pragma once

#include "engine/input/Collider.h"

// Questions about colliders where they are right now. Points and lengths are those of the colliders' world. Searches
// find triggers too, but nothing that is hidden, disabled or not simulated.
namespace engine::physics {

/// The upright box round the collider.
Box worldBounds(const Collider& collider);
bool overlap(const Collider& one, const Collider& other);

/// The other colliders that this one meets.
List<Ref<Collider>> overlapping(const Collider& collider);
/// The colliders within `radius` of a point; with no radius, those that cover it.
List<Ref<Collider>> collidersAt(Vec2 point, float radius = 0);

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
};
/// The first collider that the line enters. One in which it starts does not count.
std::optional<RayHit> castRay(Vec2 from, Vec2 to);

} // namespace engine::physics
