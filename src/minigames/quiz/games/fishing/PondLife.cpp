/*
 * Gives the pond's bubbles, surface and fish their own behaviour. A tapped bubble bursts and tells
 * GameCauCa through an event, one that reaches the surface untapped is destroyed with a splash,
 * and a fish swims laps along its path.
 */
#include "minigames/quiz/games/fishing/PondLife.h"

#include "engine/input/Collider.h"
#include "minigames/quiz/GameEvent.h"

namespace lessons {
namespace {

constexpr float kBurstSeconds = 0.2F;
constexpr Vec3 kSplashAboveBubble{0, 1, 0};
constexpr int kFastestLapSeconds = 10;
constexpr int kSlowestLapSeconds = 19;

} // namespace

ENGINE_COMPONENT(BongBongController, "BongBongController");
ENGINE_COMPONENT(CheckBongBongTrenMatNuoc, "CheckBongBongTrenMatNuoc");
ENGINE_COMPONENT(FishGameCauCa, "FishGameCauCa");

void BongBongController::describe(Schema& schema) {
    schema.required("ItemSprite", &BongBongController::ItemSprite);
}

void BongBongController::onColliderDown(const Pointer& /*pointer*/) {
    // With its collider off, the bubble can't be tapped a second time.
    get<CircleCollider>()->setEnabled(false);
    // Ends the swelling and rising that addBubble began, so the bubble waits where the hook is
    // sent.
    tween::cancel(node());
    tween::fade(node(), 0, kBurstSeconds).ease(Ease::OutQuad);
    _animator->play("BongBongVo");
    GameEvent::HitItemBongBong.emit(node());
}

void CheckBongBongTrenMatNuoc::describe(Schema& schema) {
    schema.required("EffNoBongBong", &CheckBongBongTrenMatNuoc::EffNoBongBong);
}

void CheckBongBongTrenMatNuoc::onTriggerEnter(Node& other) {
    // Hiding first lets the splash start afresh even if the last one is still on show.
    EffNoBongBong->hide();
    EffNoBongBong->show();
    EffNoBongBong->setPosition(other.position() + kSplashAboveBubble);
    other.destroy();
}

void FishGameCauCa::describe(Schema& schema) {
    schema.required("ListPosLocalPath", &FishGameCauCa::ListPosLocalPath);
    schema.operation("AddPos", &FishGameCauCa::AddPos);
    schema.operation("ResetPos", &FishGameCauCa::ResetPos);
}

void FishGameCauCa::onStart() {
    const auto seconds = static_cast<float>(randomInt(kFastestLapSeconds, kSlowestLapSeconds + 1));
    // A closed path at an even pace joins one lap to the next without a jump or a pause.
    tween::path(node(), ListPosLocalPath, seconds, {.local = true, .closed = true}).ease(Ease::Linear).forever();
}

} // namespace lessons
