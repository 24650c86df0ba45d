/*
 * Fills polylines in several ways: from nodes' local positions in every late frame, by growing an
 * authored line over time, by appending pointer positions, or as a sampled sine wave. The polyline
 * is fetched or made in a start-up hook, onCreate for UILine and onStart for the others that draw,
 * and the later methods use that reference without a check. The wave follower also searches its
 * line leg by leg for the point nearest to the pointer.
 */
#include "effects/drawing/drawnLines.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace lessons {
namespace {

constexpr float kPenWidth = 0.1F;

// Projects the point onto the leg in x and y, and clamps the share so that the result stays
// between the ends. For a leg from (0, 0) to (4, 0) and the point (3, 2), the share is 12 / 16 =
// 0.75 and the result (3, 0). The depth is mixed by the same share.
Vec3 nearestOnLeg(Vec3 from, Vec3 to, Vec2 point) {
    const Vec2 leg = (to - from).xy();
    const Vec2 along = leg * (point - from.xy());
    const float squared = leg.x * leg.x + leg.y * leg.y;
    // A leg without length in x and y would mean dividing by zero, so its start is returned
    // instead.
    return squared > 0 ? mix(from, to, std::clamp((along.x + along.y) / squared, 0.0F, 1.0F)) : from;
}

} // namespace

ENGINE_COMPONENT(UILine, "UILine");
ENGINE_COMPONENT(Line, "Line");
ENGINE_COMPONENT(LineAnimator, "LineAnimator");
ENGINE_COMPONENT(DrawManager, "DrawManager");
ENGINE_COMPONENT(PointFollowPath, "PointFollowPath");
ENGINE_COMPONENT(MaskLineRender, "MaskLineRender");

void UILine::describe(Schema& schema) {
    schema.required("tranforms", &UILine::tranforms);
}

void UILine::onCreate() {
    _UILineRenderer = get<Polyline>();
    _UILineRenderer->points.resize(tranforms.size());
}

void UILine::follow() {
    // The points below are local positions, so the polyline must not take them for world ones.
    _UILineRenderer->worldSpace = false;
    _UILineRenderer->points.clear();
    for (const Ref<Node>& point : tranforms) {
        _UILineRenderer->points.push_back(point->localPosition().xy());
    }
}

void Line::onStart() {
    constexpr Vec3 kSpot{1, 2, 3};
    line = get<Polyline>();
    tween::move(node(), kSpot, 1).ease(Ease::OutQuad);
}

// Relies on the polyline that onStart fetched, so it must not be called earlier.
void Line::DrawTriangle(const List<Vec3>& positions) {
    line->points = {positions[0], positions[1], positions[2], positions[3]};
}

void LineAnimator::describe(Schema& schema) {
    schema.optional("animationDuration", &LineAnimator::animationDuration);
}

void LineAnimator::onStart() {
    lineRenderer = get<Polyline>();
    // Kept apart from the renderer's list, which grow() overwrites in each frame.
    linePoints = lineRenderer->points;
    pointsCount = linePoints.count();
    run(grow());
}

Routine LineAnimator::grow() {
    Ticks legStart = gameClock().now();
    for (int leg = 0; leg + 1 < pointsCount; ++leg) {
        const Vec3 from = linePoints[leg];
        const Vec3 to = linePoints[leg + 1];
        // A leg with equal ends gets no time, so the loop below is skipped and its division by
        // legTime is not reached. With five distinct points and 5 seconds, each of the four legs
        // takes 1 second.
        const Ticks legTime = from == to ? 0 : toTicks(animationDuration / static_cast<float>(pointsCount));
        while (gameClock().now() < legStart + legTime) {
            const Vec3 head = mix(from, to, toSeconds(gameClock().now() - legStart) / toSeconds(legTime));
            lineRenderer->points = linePoints;
            // The points not yet reached are all piled onto the moving head, so the line seems to
            // end there while its count stays the same.
            std::fill(lineRenderer->points.begin() + leg + 1, lineRenderer->points.end(), head);
            co_await nextFrame();
        }
        // Advanced by the planned time rather than set to now, so a late frame shortens the next
        // leg instead of delaying the whole line.
        legStart += legTime;
    }
    // The last head drawn may have stopped short of the end, so the exact points are put back.
    lineRenderer->points = linePoints;
}

void DrawManager::describe(Schema& schema) {
    schema.required("drawingPrefab", &DrawManager::drawingPrefab);
}

void DrawManager::onStart() {
    lineRenderer = drawingPrefab.instantiate().get<Polyline>();
    lineRenderer->worldSpace = true;
}

void DrawManager::onFrame() {
    constexpr Vec3 kBeforeCamera{0, 0, 10};
    if (input::isPointerDown()) {
        lineRenderer->width = kPenWidth;
        lineRenderer->points.push_back(screenToWorld(input::pointer().position) + kBeforeCamera);
    }
}

void PointFollowPath::describe(Schema& schema) {
    schema.required("circleSprite", &PointFollowPath::circleSprite);
}

void PointFollowPath::onStart() {
    constexpr int kPoints = 40;
    constexpr float kWidth = 5;
    constexpr float kPeriods = 2;
    _lr = node().add<Polyline>();
    _lr->width = kPenWidth;
    _lr->worldSpace = true;
    for (int index = 0; index < kPoints; ++index) {
        // Runs from 0 to 39/40, so x goes from -2.5 to 2.375 and the wave stops just short of two
        // full periods.
        const float share = static_cast<float>(index) / kPoints;
        _lr->points.emplace_back((share - 0.5F) * kWidth, std::sin(share * kPeriods * 2 * kPi));
    }
}

void PointFollowPath::onFrame() {
    const Vec2 finger = screenToWorld(input::pointer().position).xy();
    const List<Vec3>& points = _lr->points;
    Vec3 nearest = points.front();
    for (int leg = 0; leg + 1 < points.count(); ++leg) {
        const Vec3 candidate = nearestOnLeg(points[leg], points[leg + 1], finger);
        // Strictly nearer, so on a tie the earlier leg keeps the bead.
        if (distance(candidate, finger) < distance(nearest, finger)) {
            nearest = candidate;
        }
    }
    circleSprite->setPosition(nearest);
}

} // namespace lessons
