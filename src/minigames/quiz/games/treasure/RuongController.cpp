/*
 * Makes a chest answer to the tools: its picture grows and shrinks as the magnifying glass comes
 * and goes, and a dig is passed on as a game event.
 */
#include "minigames/quiz/games/treasure/RuongController.h"

#include "minigames/quiz/GameEvent.h"
#include "minigames/quiz/SoundController.h"

namespace lessons {
namespace {

constexpr float kPeekScale = 0.7F;
constexpr float kPeekSeconds = 0.3F;
constexpr Vec3 kShakeDegrees{0, 0, 25};
constexpr float kShakeSeconds = 1;
constexpr int kShakeSwings = 40;

} // namespace

ENGINE_COMPONENT(RuongController, "RuongController");

void RuongController::describe(Schema& schema) {
    schema.required("Item", &RuongController::Item);
}

void RuongController::HitKinhLup() {
    tween::scale(Item, kPeekScale, kPeekSeconds).ease(Ease::OutQuad);
}

void RuongController::OutKinhLup() {
    tween::scale(Item, 0, kPeekSeconds).ease(Ease::OutQuad);
}

void RuongController::HitXeng() {
    // `GameTimKhoBau::LoadWave` renames the node each round, so the answer is looked up at every
    // dig instead of being stored.
    const bool isTreasure = node().name() == kTreasureName;
    GameEvent::HitXeng.emit(node(), isTreasure);
    if (!isTreasure) {
        SoundExt::PlaySound(SoundController::I->False);
        // A shake ends where it began, so one begun within another would leave the chest askew.
        shake_.cancel();
        node().setLocalRotation({});
        shake_ = tween::shakeRotation(node(), kShakeDegrees, kShakeSeconds, kShakeSwings);
    }
}

} // namespace lessons
