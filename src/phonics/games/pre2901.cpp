/*
 * Lays a picture's flight over the base class's timed steps: the tweens run alongside, while the
 * waits of `RoundGame` still decide when the result and the next round come.
 */
#include "phonics/games/pre2901.h"

namespace lessons::pre2901 {
namespace {
constexpr const char* kHideItem = "hideAminal";
constexpr float kPulse = 1.2F;

RoundRules pre2901Rules() {
    return {.wipesIn = true,
            .startToFirstRound = config::CHANGE,
            .wordPeriod = 3,
            .rightTapToResult = config::Delay,
            .tickOffset = {},
            .wrongTapToSound = config::MOVE,
            .wipesBetweenRounds = true,
            .lastRoundToFinish = config::CHANGE,
            .allRight = kQuickParade,
            .someMissed = kQuickParade,
            .beforeReport = {config::Delay, config::CHANGE}};
}
} // namespace

ENGINE_COMPONENT(PhonicGame, "pre2901.PhonicGame");

void PhonicGame::describe(Schema& schema) {
    PictureRoundGame::describe(schema);
    schema.operation(kHideItem, &PhonicGame::hideAminal);
}

PhonicGame::PhonicGame() : PictureRoundGame(pre2901Rules()) {}

void PhonicGame::showRightAnswer() {
    showPicture();
    flyToPicture(config::Delay);
    // Waits as long as the flight and `rightTapToResult`, so the hiding and the result come
    // together as the flight ends.
    performAfter(kHideItem, config::Delay);
    RoundGame::showRightAnswer();
}

void PhonicGame::presentWord() {
    // Held in a local so that the timer below resets the picture that pulsed, even if the round
    // has moved on.
    const Ref<Node> target = picture();
    pulse(target, kPulse);
    flyBack(config::Delay);
    RoundGame::presentWord();
    after(config::MOVE, [target] { target->setLocalScale(1); });
}

void PhonicGame::changeScene() {
    // Done while `_count` still names the round that is ending.
    setImageYes();
    PictureRoundGame::changeScene();
}

} // namespace lessons::pre2901
