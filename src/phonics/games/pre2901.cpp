#include "phonics/games/pre2901.h"

#include "core/BrigeTween.h"
#include "core/nodeLists.h"

namespace lessons::pre2901 {
namespace {
constexpr const char* kHideItem = "hideAminal";
constexpr float kPulse = 1.2F;

RoundRules pre2901Rules() {
    WordParade parade = {
        .itemGrowth = config::Delay, .saysWhenGrown = false, .beforeButton = {3, 2}, .buttonGrowth = config::Delay};
    return {.wipesIn = true,
            .startToFirstRound = config::CHANGE,
            .wordPeriod = 3,
            .rightTapToResult = config::Delay,
            .tickOffset = {},
            .wrongTapToSound = config::MOVE,
            .wipesBetweenRounds = true,
            .lastRoundToFinish = config::CHANGE,
            .allRight = parade,
            .someMissed = parade,
            .beforeReport = {config::Delay, config::CHANGE}};
}
} // namespace

ENGINE_COMPONENT(PhonicGame, "pre2901.PhonicGame");

void PhonicGame::describe(Schema& schema) {
    RoundGame::describe(schema);
    schema.required("ImagesYes", &PhonicGame::ImagesYes);
    schema.operation(kHideItem, &PhonicGame::hideAminal);
}

PhonicGame::PhonicGame() : RoundGame(pre2901Rules()) {}

void PhonicGame::startBegin() {
    setImageYes();
    RoundGame::startBegin();
}

void PhonicGame::setImageYes() {
    hideAll(ImagesYes);
}

void PhonicGame::showRightAnswer() {
    const Ref<Node> target = ImagesYes[word()];
    target->show();
    _posBegin = currentGame->position();
    BrigeTween::move(currentGame, target->position(), config::Delay);
    performAfter(kHideItem, config::Delay);
    RoundGame::showRightAnswer();
}

void PhonicGame::hideAminal() {
    currentGame->hide();
}

void PhonicGame::presentWord() {
    const Ref<Node> target = ImagesYes[word()];
    pulse(target, kPulse);
    BrigeTween::move(currentGame, _posBegin, config::Delay);
    RoundGame::presentWord();
    after(config::MOVE, [target] { target->setLocalScale(1); });
}

void PhonicGame::changeScene() {
    currentGame->show();
    setImageYes();
    RoundGame::changeScene();
}

} // namespace lessons::pre2901
