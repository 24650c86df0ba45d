#include "templates/steps/WordTapLesson.h"

namespace lessons {

namespace {

constexpr const char* kEmptySlot = ".......";
constexpr float kPulsesStopAfter = 3;

/// The figures that pulse while each of the first four words is asked.
const List<List<int>>& pulsesOfWords() {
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
}

void WordTapLesson::callSettings() {
    WordButtonLesson::callSettings();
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

void WordTapLesson::growPopup(float seconds) {
    mainPopup->setLocalScale(0);
    tween::scale(mainPopup, 1, seconds).ease(Ease::OutBack);
}

void WordTapLesson::askQuestion(int question) {
    textPopUp->setText(content[question]);
    txtResult->setText(kEmptySlot);
    growPopup(tap_.popupGrows);
    checkTalk(words[question]);
    WordButtonLesson::askQuestion(question);
}

void WordTapLesson::checkTalk(const std::string& word) {
    const List<List<int>>& pulses = pulsesOfWords();
    for (int i = 0; i < std::min(pulses.count(), words.count()); ++i) {
        if (word != words[i]) {
            continue;
        }
        for (const int figure : pulses[i]) {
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
}

void WordTapLesson::noteMiss(int /*question*/) {
    sayWordOf(*clickGame);
}

void WordTapLesson::revealAnswer(int question) {
    sayWordOf(*btnWords[question]);
    WordButtonLesson::revealAnswer(question);
}

void WordTapLesson::leaveQuestion(int /*question*/) {
    stopAllLearnTween();
}

void WordTapLesson::fillSlot(int question) {
    txtResult->setText(lowerCase(words[question]) + ".");
    _soundManager->SoundContentEnd(question);
}

void WordTapLesson::showAnswer(int question, bool /*wasFound*/) {
    fillSlot(question);
}

void WordTapLesson::showEnd(int question) {
    growPopup(tap_.reviewPopupGrows);
    textPopUp->setText(content[question]);
    fillSlot(question);
    performAfter("stopAllLearnTween", kPulsesStopAfter);
    checkTalk(words[question]);
}

StepEnding WordTapLesson::ending(bool /*isAllRight*/) const {
    StepEnding end = WordButtonLesson::ending(true);
    end.review.interval = kReviewInterval;
    return end;
}

} // namespace lessons
