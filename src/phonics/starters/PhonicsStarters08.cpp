/*
 * Runs a picking turn whose choices are letter balls rather than pictures. `startBegin` makes the
 * balls, each lay-out brings out a row of three for the word's letter, and a tapped ball is judged
 * by its node name against `letter()`. A right ball goes through `arrive` to `showWord`.
 */
#include "phonics/starters/PhonicsStarters08.h"

#include "effects/grids/WordGrid.h"

namespace lessons::phonics08 {

ENGINE_COMPONENT(PhonicsStarters08, "PhonicsStarters08");

PhonicsStarters08::PhonicsStarters08()
    : PickLesson({.beforeWordLoop = {.timeDelays = 0.5F},
                  .wordPeriod = 6,
                  .logsScores = false,
                  .betweenTurns = {config::Delay},
                  .copiesTakeTaps = true},
                 {.flight = config::Delay,
                  .wordToTurnEnd = {config::MOVE},
                  .pickToRetry = {config::MOVE},
                  .cueWhileOpen = true,
                  .speakerAtWord = "play"}) {}

void PhonicsStarters08::startBegin() {
    PickLesson::startBegin();
    if (const auto letters = get<ItemGird>()) {
        letters->words = config::Char;
        letters->Play();
        itemGame(kMarker).bringToFront();
        openInput();
    }
}

void PhonicsStarters08::restoreActive() {
    PickLesson::restoreActive();
    labelCards(content().contentAnswer);
}

void PhonicsStarters08::setPosGame() {
    PickLesson::setPosGame();
    const auto letters = get<ItemGird>();
    if (!letters) {
        return;
    }
    // The letter is looked up in upper case here, while `isRight` compares node names with the
    // lower-case form.
    const int ball = config::Char.indexOf(upperCase(letter()));
    if (!letters->ballSaves.hasIndex(ball)) {
        logError("no letter ball for the word ", question());
        return;
    }
    letters->showDropThree(ball);
}

bool PhonicsStarters08::isChoice(const Node& /*item*/) const {
    return true;
}

std::string PhonicsStarters08::letter() const {
    if (!content().btnWords.hasIndex(question())) {
        logError("the scene gives no letter for the word ", question());
        return {};
    }
    return lowerCase(content().btnWords[question()]);
}

bool PhonicsStarters08::isRight(const Node& item) const {
    const std::string asked = letter();
    // A word without a letter accepts no item, not even one whose name is empty.
    return !asked.empty() && item.name() == asked;
}

void PhonicsStarters08::pickRight(Node& item) {
    // The base `pickRight` is not called: its separate timer for `showWord` is replaced by a
    // chain, in which `arrive` schedules the word after the landing.
    const Ref<Node> ball = item;
    tween::moveRect(item, card(question()).localPosition(), config::Delay).then(this, [this, ball] { arrive(*ball); });
    addScore();
}

void PhonicsStarters08::arrive(Node& item) {
    PickLesson::arrive(item);
    // The base hides the item that flew, which is the ball here, so the card's picture has to be
    // hidden separately.
    picture(question()).hide();
    after(config::Delay, [this, ball = Ref<Node>(item)] { showWord(*ball); });
}

void PhonicsStarters08::showWord(Node& item) {
    narrate(wordClip());
    PickLesson::showWord(item);
}

} // namespace lessons::phonics08
