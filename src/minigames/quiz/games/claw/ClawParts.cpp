/*
 * Turns the lever towards the finger, drives the carriage to that side and reports what the claw's
 * fingers touch. The lever's collider sets a flag that the frame step reads, and GameGapThu
 * listens for the touches.
 */
#include "minigames/quiz/games/claw/ClawParts.h"

#include "engine/ui/Canvas.h"
#include "minigames/quiz/GameEvent.h"

#include <algorithm>
#include <cmath>

namespace lessons {
namespace {

constexpr float kCarriageSpeed = 3;

// Degrees anticlockwise from upright.
constexpr float kFullTurn = 360;
constexpr float kRightBegins = 274;
constexpr float kFurthestRight = 285;
constexpr float kFurthestLeft = 74;

} // namespace

ENGINE_COMPONENT(RotateGameGapThu, "RotateGameGapThu");
ENGINE_COMPONENT(ClawGameGapThu, "ClawGameGapThu");

void RotateGameGapThu::describe(Schema& schema) {
    schema.required("Rg", &RotateGameGapThu::Rg);
}

void RotateGameGapThu::onFrame() {
    if (input::isPointerDown() && isRotate) {
        followPointer();
    }
    if (input::wasPointerReleased()) {
        node().setLocalRotation({});
        Rg->velocity = {};
    }
}

void RotateGameGapThu::followPointer() {
    mousePosition = screenToWorld(node(), input::pointer().position);
    const Vec3 lean = mousePosition - node().position();
    // Upright is 0, and the sum and fmod bring negative angles into 0 to 360. A finger equally far
    // up and right gives -45, so 315: the carriage runs right at 3. One level on the left gives
    // 90, held back to 74.
    const float angle = std::fmod(std::atan2(-lean.x, lean.y) / kRadiansPerDegree + kFullTurn, kFullTurn);
    const bool right = angle > kRightBegins;
    Rg->velocity = {right ? kCarriageSpeed : -kCarriageSpeed, 0};
    node().setLocalRotation({0, 0, right ? std::max(angle, kFurthestRight) : std::min(angle, kFurthestLeft)});
}

void ClawGameGapThu::onTriggerEnter(Node& other) {
    GameEvent::ClawHitItem.emit(other);
}

} // namespace lessons
