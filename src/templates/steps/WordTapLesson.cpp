/*
 * Adds a popup, pulsing figures and an optional cat to the word-button lesson. `askQuestion` sets
 * the prompt, empties the slot and starts pulses and cat before the base class deals the buttons;
 * the landing then fills the slot, and `leaveQuestion` quiets the figures. The pulses are made
 * once, in `callSettings`, and afterwards just paused and resumed, so whoever calls `checkTalk`
 * must see that `stopAllLearnTween` follows.
 */
#include "templates/steps/WordTapLesson.h"

namespace lessons {

namespace {

constexpr const char* kEmptySlot = ".......";
constexpr float kPulsesStopAfter = 3;

/// The figures that pulse while each of the first four words is asked.
const List<List<int>>& pulsesOfWords() {
    // Places in `hums`, counted from 0: the first word moves figure 2, the fourth figures 4, 5 and
    // 6.
    static const List<List<int>> pulses{{2}, {3}, {5}, {4, 5, 6}};
    return pulses;
}

} // namespace

WordTapLesson::WordTapLesson(StepHabits steps, ButtonHabits buttons, WordTapHabits tap)
    : WordButtonLesson(steps, buttons), tap_(tap) {}

void WordTapLesson::describe(Schema& schema) {
    WordButtonLesson::describe(schema);
    schema.required("content", &WordTapLesson::content);
    schema.required("textPopUp", &WordTapLesson::textPopUp);
    schema.required("txtResult", &WordTapLesson::txtResult);
    schema.required("mainPopup", &WordTapLesson::mainPopup);
    schema.required("Pos", &WordTapLesson::Pos);
    schema.optional("hums", &WordTapLesson::hums);
    schema.operation("stopAllLearnTween", &WordTapLesson::stopAllLearnTween);
    schema.operation("stopSpeakMove", &WordTapLesson::stopSpeakMove);
}

void WordTapLesson::callSettings() {
    WordButtonLesson::callSettings();
    // A figure's place in `hums` is also its pulse's place here, which `checkTalk` relies on.
    _learnTween = pausedPulses(hums);
}

void WordTapLesson::setStaticBegin() {
    textPopUp->setText("");
    txtResult->setText(kEmptySlot);
}

void WordTapLesson::startBegin() {
    mainPopup->setLocalScale(0);
    WordButtonLesson::startBegin();
}

void WordTapLesson::growPopup(float delay, float seconds) {
    // Back to nothing first, so that a popup still open from the last question grows anew and
    // stays out of sight during the delay.
    mainPopup->setLocalScale(0);
    tween::scale(mainPopup, 1, seconds).ease(Ease::OutBack).after(delay);
}

// Questions are counted by `content` in this class, so `words` and `btnWords` need an entry for
// each prompt.
void WordTapLesson::askQuestion(int question) {
    textPopUp->setText(content[question]);
    txtResult->setText(kEmptySlot);
    if (tap_.popupInStep) {
        growPopup(tap_.popupWaits, tap_.popupGrows);
    } else {
        mainPopup->setLocalScale(0);
    }
    checkTalk(words[question]);
    if (const auto talking = cat()) {
        talking->playGame(question);
        catAsks(question);
        performAfter("stopSpeakMove", tap_.catTalks);
    }
    WordButtonLesson::askQuestion(question);
}

Ref<TalkingCat> WordTapLesson::cat() const {
    // Empty if the habit is off, even with a cat on the node, so callers test the result.
    return tap_.looksForCat ? get<TalkingCat>() : Ref<TalkingCat>{};
}

Ref<HeldPicture> WordTapLesson::heldPicture() const {
    return tap_.looksForCat ? get<HeldPicture>() : Ref<HeldPicture>{};
}

void WordTapLesson::showCatPicture(int question) {
    if (const auto talking = cat()) {
        // Must come before `showGame`: it hands over this question's picture, and the held one
        // would otherwise still be the previous question's.
        talking->playGame(question);
    }
    if (const auto held = heldPicture()) {
        held->showGame();
    }
}

void WordTapLesson::stopSpeakMove() {
    if (const auto talking = cat()) {
        talking->StopSpeak();
    }
}

void WordTapLesson::speakAfterHolding() {
    const auto talking = cat();
    // Without a `HeldPicture` the picture was in sight from the start, and the cat has nothing to
    // add.
    if (talking && heldPicture()) {
        talking->Speak();
    }
}

void WordTapLesson::checkTalk(const std::string& word) {
    const List<List<int>>& pulses = pulsesOfWords();
    // Bounded by both lists: a fifth word has no pulses, and a lesson of three words leaves the
    // fourth entry unused.
    for (int i = 0; i < std::min(pulses.count(), words.count()); ++i) {
        if (word != words[i]) {
            continue;
        }
        for (const int figure : pulses[i]) {
            // A scene may have fewer figures. With 5 in `hums`, the fourth word moves figure 4 and
            // skips 5 and 6.
            if (figure < _learnTween.count()) {
                _learnTween[figure].resume();
            }
        }
    }
}

void WordTapLesson::stopAllLearnTween() {
    for (const Tween& pulse : _learnTween) {
        pulse.pause();
    }
}

void WordTapLesson::rewardAnswer(int question) {
    if (tap_.readsRightTap) {
        sayWordOf(*clickGame);
    }
    WordButtonLesson::rewardAnswer(question);
    speakAfterHolding();
}

void WordTapLesson::noteMiss(int /*question*/) {
    if (tap_.saysWords) {
        sayWordOf(*clickGame);
    }
}

void WordTapLesson::revealAnswer(int question) {
    if (tap_.saysWords) {
        // The last tapped button is a wrong one here, so the word is taken from the question's own
        // button.
        sayWordOf(*btnWords[question]);
    }
    WordButtonLesson::revealAnswer(question);
}

void WordTapLesson::leaveQuestion(int /*question*/) {
    // Otherwise this word's figures would go on pulsing into the next question.
    stopAllLearnTween();
    if (const auto held = heldPicture()) {
        held->showGame();
    }
    speakAfterHolding();
}

void WordTapLesson::fillSlot(int question) {
    // "Apple" becomes "apple." in the slot. The entry in `words` keeps its case, since it must
    // match the button's name.
    txtResult->setText(lowerCase(words[question]) + ".");
}

void WordTapLesson::showAnswer(int question, bool /*wasFound*/) {
    fillSlot(question);
    _soundManager->SoundContentEnd(question);
}

void WordTapLesson::showEnd(int question) {
    growPopup(0, tap_.reviewPopupGrows);
    textPopUp->setText(content[question]);
    fillSlot(question);
    _soundManager->SoundContentEnd(question);
    // The review moves on every 5 seconds by `ending`, so the figures rest for about 2 before the
    // next word.
    performAfter("stopAllLearnTween", kPulsesStopAfter);
    checkTalk(words[question]);
}

StepEnding WordTapLesson::ending(bool /*isAllRight*/) const {
    // Passes true whatever the child did: the whole order is reviewed, the host is told and no one
    // cries.
    StepEnding end = WordButtonLesson::ending(true);
    end.review.interval = kReviewInterval;
    return end;
}

} // namespace lessons
