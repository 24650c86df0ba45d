/*
 * Turns pointer movement into lines in the world, one for each press. A single list of points
 * feeds both the drawn line and its collider, so the two keep the same shape.
 */
#include "minigames/quiz/games/tracing/FollowPointGameVietChu.h"

#include "engine/input/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Polyline.h"

namespace lessons {
namespace {

constexpr float kLeastStep = 0.1F;

} // namespace

ENGINE_COMPONENT(FollowPointGameVietChu, "FollowPointGameVietChu");

void FollowPointGameVietChu::describe(Schema& schema) {
    schema.required("LinePrefab", &FollowPointGameVietChu::LinePrefab);
}

void FollowPointGameVietChu::onFrame() {
    const Vec2 finger = screenToWorld(input::pointer().position).xy();
    if (input::wasPointerPressed()) {
        line_ = LinePrefab.instantiate();
        // With no offset or turn, the line's own points are world points.
        line_->setPosition({});
        line_->setRotation({});
        // addPoint adds the same point again, so a line starts with two points.
        fingerPositions = {finger};
        addPoint(finger);
    } else if (line_ && input::isPointerDown() && distance(finger, fingerPositions.back()) > kLeastStep) {
        // A finger that rests or trembles within 0.1 of the last point adds nothing.
        addPoint(finger);
    }
}

void FollowPointGameVietChu::addPoint(Vec2 point) {
    fingerPositions.push_back(point);
    line_->get<Polyline>()->points.assign(fingerPositions.begin(), fingerPositions.end());
    line_->get<EdgeCollider>()->points = fingerPositions;
}

} // namespace lessons
