/*
 * Plays the companions' part around a placed-word lesson: each override looks its companions up on
 * the node and skips those that are absent. Asking and rewarding also hand on to PlacedWordLesson,
 * so the base flow still runs. Both outcomes of a tap go through feelAbout, and a prompt that has
 * to wait goes through promptLater.
 */
#include "lessons/prestarters/steps/PreStarters01_11/PreStarters01_11.h"

#include "engine/base/Log.h"
#include "lessons/prestarters/steps/PreStarters01_11/companions.h"

namespace lessons::prestarters0111 {

namespace {

constexpr float kPromptAfter = 1.5F;
constexpr float kButtonsBackAfter = 2;
/// The effect that goes with two speakers.
constexpr int kSpeakersSound = SoundMain::kStar;

} // namespace

ENGINE_COMPONENT(PreStarters01_11, "PreStarters01_11");

PreStarters01_11::PreStarters01_11()
    : PlacedWordLesson({.nextStep = config::CHANGE * 0.5F}, {.deal = {.showsAfter = kButtonsBackAfter}}) {}

void PreStarters01_11::askQuestion(int question) {
    logInfo("asks ", words[question]);
    PlacedWordLesson::askQuestion(question);
    if (const auto popup = get<controlPopup>()) {
        popup->PlayGame(wordsFulls[question]);
        promptLater(question);
    }
    if (const auto speak = get<ControlSpeak>()) {
        speak->PlayGame(wordsFulls[question]);
        _soundManager->SoundEffect(kSpeakersSound);
        promptLater(question);
    }
}

void PreStarters01_11::promptLater(int question) {
    // The question number is captured by value, so the clip that starts 1.5 seconds later belongs
    // to the question of this call, even if the lesson has moved on.
    after(kPromptAfter, [this, question] { _soundManager->playbegin(question); });
}

void PreStarters01_11::rewardAnswer(int question) {
    feelAbout(question, true);
    PlacedWordLesson::rewardAnswer(question);
}

void PreStarters01_11::noteMiss(int question) {
    feelAbout(question, false);
}

void PreStarters01_11::feelAbout(int question, bool isRight) {
    if (const auto popup = get<controlPopup>()) {
        isRight ? popup->PlayYes() : popup->PlayNo();
    }
    if (const auto speak = get<ControlSpeak>()) {
        isRight ? speak->PlayYes() : speak->PlayNo();
    }
    _soundManager->SoundContentEnd(question);
    moveMarkOntoTapped(kMarkJumpSeconds);
}

void PreStarters01_11::showAnswer(int question, bool wasFound) {
    if (wasFound) {
        _soundManager->SoundEffect(SoundMain::kFlash);
    }
    _soundManager->playbegin(question);
    if (const auto car = get<MoveToCar>()) {
        // clickGame stands for the answer only when it was found. Otherwise the button is picked
        // by number, so question 2 given up shows btnWords[2].
        const Ref<Node> button = wasFound ? clickGame : btnWords[question];
        button->show();
        car->PlayMove(question);
    }
}

void PreStarters01_11::tellCard(int question) {
    if (const auto popup = get<controlPopup>()) {
        _soundManager->playbegin(question);
        popup->PlayGameEnd(wordsFulls[question]);
    }
    // The popup's card is spoken at once, but here the effect sounds first and the word follows
    // 1.5 seconds later.
    if (const auto speak = get<ControlSpeak>()) {
        speak->PlayGameEnd(wordsFulls[question]);
        _soundManager->SoundEffect(kSpeakersSound);
        promptLater(question);
    }
}

} // namespace lessons::prestarters0111
