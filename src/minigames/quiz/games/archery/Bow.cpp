/*
 * Turns pointer input into the bow's rotation and into shots. While the pointer is down,
 * CungTenRotate measures the aim angle, turns the bow and emits HitBang; on release it looks up
 * the lane, sends the arrow off and emits Up. GameBanCung listens to both signals and judges the
 * shot. The two share IsShotting, which the bow sets at the press and the game clears after
 * judging.
 */
#include "minigames/quiz/games/archery/Bow.h"

#include "engine/ui/Canvas.h"
#include "minigames/quiz/games/archery/GameBanCung.h"

#include <algorithm>
#include <cmath>

namespace lessons {
namespace {

// Both bounds are exclusive and there are gaps between the lanes: -100 strikes board 2, while -90,
// straight up, strikes nothing.
constexpr ShootingLane kLanes[] = {
    {.above = -55, .below = -34, .board = 0, .flight = 850},
    {.above = -84, .below = -55, .board = 1, .flight = 600},
    {.above = -118.5F, .below = -94.4F, .board = 2, .flight = 600},
    {.above = -146, .below = -124.6F, .board = 3, .flight = 850},
};
// These limit how far the bow turns, not the angle that is judged. All the lanes lie between them.
constexpr float kFurthestRight = -163;
constexpr float kFurthestLeft = -20;

Vec2 toViewport(Vec2 screen) {
    return {screen.x / kScreenSize.x, screen.y / kScreenSize.y};
}

/// The angle on the stage that an aim angle stands for.
float angleOnStage(float aimAngle) {
    // Stretches the direction by the screen's size, which undoes toViewport, and measures it
    // again.
    const float radians = aimAngle * kRadiansPerDegree;
    return CungTenRotate::AngleBetweenTwoPoints(Vec2{std::cos(radians), std::sin(radians)} * kScreenSize, {});
}

} // namespace

ENGINE_COMPONENT(PlaceDragGameBanCung, "PlaceDragGameBanCung");
ENGINE_COMPONENT(CungTenRotate, "CungTenRotate");

std::optional<ShootingLane> ShootingLane::at(float angle) {
    for (const ShootingLane& lane : kLanes) {
        if (angle > lane.above && angle < lane.below) {
            return lane;
        }
    }
    return std::nullopt;
}

void CungTenRotate::describe(Schema& schema) {
    schema.required("PlaceDragGameBanCung", &CungTenRotate::PlaceDragGameBanCung);
    schema.required("GameBanCung", &CungTenRotate::GameBanCung);
    schema.required("LinePath", &CungTenRotate::LinePath);
    schema.required("MuiTen", &CungTenRotate::MuiTen);
    schema.required("sight", &CungTenRotate::sight);
}

float CungTenRotate::AngleBetweenTwoPoints(Vec2 a, Vec2 b) {
    return std::atan2(a.y - b.y, a.x - b.x) / kRadiansPerDegree;
}

void CungTenRotate::onFrame() {
    if (!PlaceDragGameBanCung->isInteractiveDrag || !GameBanCung->acceptsAim()) {
        return;
    }
    if (input::wasPointerPressed() && !GameBanCung->IsShotting) {
        LinePath->show();
        GameBanCung->IsShotting = true;
    }
    // A pointer that was pressed elsewhere and slid in neither aims nor shoots.
    if (!GameBanCung->IsShotting) {
        return;
    }
    // A quick touch can begin and end within one frame, so a release aims as well.
    if (input::isPointerDown() || input::wasPointerReleased()) {
        aim();
    }
    // Comes after aim(), since shoot() uses the angle stored there.
    if (input::wasPointerReleased()) {
        shoot();
    }
}

void CungTenRotate::aim() {
    const Vec2 bow = worldToScreen(node(), node().position());
    angle = AngleBetweenTwoPoints(toViewport(bow), toViewport(input::pointer().position));
    const float turn = std::clamp(angle, kFurthestRight, kFurthestLeft);
    node().setLocalRotation({0, 0, turn});
    // The child's turn adds to its parent's, so what is seen stands at angleOnStage(turn).
    sight->setLocalRotation({0, 0, angleOnStage(turn) - turn});
    lessons::GameBanCung::HitBang.emit(angle);
}

void CungTenRotate::shoot() {
    LinePath->hide();
    const std::optional<ShootingLane> lane = ShootingLane::at(angle);
    if (lane) {
        tween::moveLocalY(MuiTen, lane->flight, kFlightSeconds).ease(Ease::OutQuad).then(this, [this] {
            MuiTen->setLocalPosition({MuiTen->localPosition().x, yStartMuiTen});
        });
    }
    // Sent at once, while the arrow is still flying; the game waits out the flight itself. A miss
    // sends no arrow.
    lessons::GameBanCung::Up.emit(lane ? lane->board : lessons::GameBanCung::kNoBoard);
}

} // namespace lessons
