/*
 * Gives each collider shape its bounds in the node's space, with the offset applied, and tests
 * points against the closed shapes. Box and circle fall back on what the node covers when they
 * have no size of their own, while polygon and edge go by their points alone. A collider joins the
 * list kept by the physics when it is shown.
 */
#include "engine/input/Collider.h"

#include "engine/draw/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(BoxCollider, "BoxCollider");
ENGINE_COMPONENT(CircleCollider, "CircleCollider");
ENGINE_COMPONENT(PolygonCollider, "PolygonCollider");
ENGINE_COMPONENT(EdgeCollider, "EdgeCollider");

namespace {

Box boundsOfPoints(const List<Vec2>& points, Vec2 offset) {
    // Starts from the first point, since starting from zero would stretch the box to the node's
    // origin. Points (2, 3) and (5, 1) with an offset of (1, 0) give a box from (3, 1) to (6, 3).
    Box box = points.empty() ? Box() : Box{points[0], points[0]};
    for (const Vec2 point : points) {
        box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
        box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
    }
    return {box.min + offset, box.max + offset};
}

} // namespace

void Collider::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("offset", &Collider::offset);
    schema.optional("isTrigger", &Collider::isTrigger);
}

void Collider::onShow() {
    systemOf<Physics>().colliders.add(*this);
}

Box Collider::nodeBounds() const {
    const Ref<Sprite> sprite = get<Sprite>();
    const Box rect = node().rect();
    return sprite && rect.size() == Vec2() ? sprite->bounds() : rect;
}

void BoxCollider::describe(Schema& schema) {
    Collider::describe(schema);
    schema.optional("size", &BoxCollider::size);
}

bool BoxCollider::contains(Vec2 local) const {
    return bounds().contains(local);
}

Box BoxCollider::bounds() const {
    const Box box = size == Vec2() ? nodeBounds() : boxAround({}, size);
    return {box.min + offset, box.max + offset};
}

void CircleCollider::describe(Schema& schema) {
    Collider::describe(schema);
    schema.optional("radius", &CircleCollider::radius);
}

bool CircleCollider::contains(Vec2 local) const {
    // Going by the bounds keeps the test in step with the size fallback. The box is square, so
    // half its width is the radius.
    const Box box = bounds();
    return distance(local, box.centre()) <= box.size().x / 2;
}

Box CircleCollider::bounds() const {
    if (radius > 0) {
        return boxAround(offset, Vec2{radius, radius} * 2);
    }
    const Box covered = nodeBounds();
    // A node that covers 40 by 20 gets a diameter of 40, so the circle reaches past its shorter
    // sides.
    const float diameter = std::max(covered.size().x, covered.size().y);
    return boxAround(covered.centre() + offset, {diameter, diameter});
}

void PolygonCollider::describe(Schema& schema) {
    Collider::describe(schema);
    schema.required("points", &PolygonCollider::points);
}

bool PolygonCollider::contains(Vec2 local) const {
    // A ray to the right crosses an odd number of edges from the inside.
    const Vec2 point = local - offset;
    bool inside = false;
    for (int i = 0; i < points.count(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.count()];
        // The strict comparison at both ends counts a corner shared by two edges properly and
        // skips level edges, so the division is never by zero. On the edge from (0, 0) to (4, 4),
        // a point at height 1 crosses when its x is below 1.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
            inside = !inside;
        }
    }
    return inside;
}

Box PolygonCollider::bounds() const {
    return boundsOfPoints(points, offset);
}

void EdgeCollider::describe(Schema& schema) {
    Collider::describe(schema);
    schema.optional("points", &EdgeCollider::points);
}

Box EdgeCollider::bounds() const {
    return boundsOfPoints(points, offset);
}

} // namespace engine
