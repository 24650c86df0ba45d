/*
 * Answers questions from the components' current matrices, without the solver's world. Searches
 * run over what `Physics` lists as participants and build the pieces anew for each test. Points
 * are divided by each collider's unit, so the same numbers are read as pixels on an overlay and as
 * units elsewhere.
 */
#include "engine/physics/queries.h"

#include "engine/draw/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace engine::physics {
namespace {

template <class Wanted>
List<Ref<Collider>> collidersWhere(Wanted wanted) {
    List<Ref<Collider>> found;
    for (const Participant& each : systemOf<Physics>().participants()) {
        if (wanted(*each.collider)) {
            found.push_back(each.collider);
        }
    }
    return found;
}

bool isNear(const Collider& collider, Vec2 point, float radius) {
    const float unit = unitOf(collider.node());
    // A radius of 0 leaves a bare point, which still meets whatever covers it.
    return isWithinReach(point / unit) && overlap({{{point / unit}, 1, radius / unit}}, worldPiecesOf(collider));
}

} // namespace

Box worldBounds(const Collider& collider) {
    const Matrix matrix = collider.node().worldMatrix();
    const Box local = collider.bounds();
    if (dynamic_cast<const CircleCollider*>(&collider) == nullptr) {
        return boundsOf(local, matrix);
    }
    // A circle stays one when turned, so its box must not grow as a turned square's would. At
    // width 2, scaled by 3 and 1, it is 6 by 6.
    return boxAround(matrix.point(local.centre()).xy(),
                     local.size() * std::max(length(matrix.x.xy()), length(matrix.y.xy())));
}

bool overlap(const Collider& one, const Collider& other) {
    return unitOf(one.node()) == unitOf(other.node()) && overlap(worldPiecesOf(one), worldPiecesOf(other));
}

List<Ref<Collider>> overlapping(const Collider& collider) {
    return collidersWhere([&](const Collider& other) { return &other != &collider && overlap(collider, other); });
}

List<Ref<Collider>> collidersAt(Vec2 point, float radius) {
    return collidersWhere([&](const Collider& collider) { return isNear(collider, point, radius); });
}

std::optional<RayHit> castRay(Vec2 from, Vec2 to) {
    const b2Transform inPlace({0, 0}, b2Rot(0));
    std::optional<RayHit> first;
    float share = 1;
    for (const Ref<Collider>& collider : collidersWhere([&](const Collider& one) { return !isNear(one, from, 0); })) {
        const float unit = unitOf(collider->node());
        for (const Piece& piece : worldPiecesOf(*collider)) {
            b2RayCastOutput hit{};
            if (Shape(piece).get()->RayCast(&hit, {toBox2d(from / unit), toBox2d(to / unit), share}, inPlace, 0)) {
                // Later casts go only as far as the nearest hit so far. On a line from 0 to 10, a
                // hit at 4 leaves 0.4, and a wall at 6 is no longer reached. Being a share, it
                // fits both units.
                share = hit.fraction;
                first = {collider, mix(from, to, share), {hit.normal.x, hit.normal.y}};
            }
        }
    }
    return first;
}

} // namespace engine::physics
