/*
 * Plays each question as an exchange: `askQuestion` has `me` speak over the open label, and
 * `showAnswer` hands the turn to `be` and the finished label. The label texts, sentences and clips
 * share one question index, so their lists must stay in step. The review replays both turns inside
 * a single `showEnd` call, the second from a delayed callback. `showPicture` serves the answer and
 * the review alike.
 */
#include "lessons/movers2flyers1/steps/Flyers01_03/Flyers01_03.h"

#include "lessons/movers2flyers1/steps/Flyers01_03/actionMoveView.h"

namespace lessons::flyers0103 {

namespace {

// Has to outlast both turns of `showEnd`: the question clip, the wait of `config::CHANGE` and the
// answer clip.
constexpr float kRecapInterval = 12;
constexpr float kPopupGrows = 0.5F;

} // namespace

ENGINE_COMPONENT(Flyers01_03, "Flyers01_03");

Flyers01_03::Flyers01_03()
    : WordTapLesson({.firstStep = config::CHANGE, .sweep = config::MOVE, .ownButtons = "Movers02_11"},
                    {.deal = {.seconds = 0.5F, .ease = Ease::OutQuad},
                     .found = {.delay = 0, .seconds = 0.5F, .lingers = config::MOVE},
                     .revealed = {.seconds = 0.6F, .lingers = ButtonFlight::kStays},
                     .hasOneEnding = true,
                     .endsOnPlayPage = true},
                    {.popupInStep = false, .saysWords = false, .looksForCat = false, .catTalks = config::CHANGE}) {}

void Flyers01_03::describe(Schema& schema) {
    WordTapLesson::describe(schema);
    schema.required("answersNone", &Flyers01_03::answersNone);
    schema.required("answers", &Flyers01_03::answers);
    schema.required("me", &Flyers01_03::me);
    schema.required("be", &Flyers01_03::be);
    schema.required("txtLeft", &Flyers01_03::txtLeft);
    schema.required("popUpEndLeft", &Flyers01_03::popUpEndLeft);
}

// `me` is stopped by the clock and not by the end of the clip: `stopSpeakMove` is called by name
// after `tap_.catTalks`, which the constructor sets to `config::CHANGE`.
void Flyers01_03::askQuestion(int question) {
    WordTapLesson::askQuestion(question);
    txtLeft->setText(answersNone[question]);
    _soundManager->playbegin(question);
    me->restart("speak");
    be->restart("none");
    performAfter("stopSpeakMove", tap_.catTalks);
}

void Flyers01_03::stopSpeakMove() {
    me->restart("none");
}

// Only `be` goes back to rest. No clip is started and `me` stays as it is, so a retry does not
// repeat the sentence from here.
void Flyers01_03::askAgain(int /*question*/) {
    be->restart("none");
}

// The view is looked up at each call and may be absent; the lesson then goes on without a picture.
void Flyers01_03::showPicture(int question) {
    if (const auto view = get<actionMoveView>()) {
        view->playGame(question);
    }
}

// Label, figure and picture change in the same way for a found and a revealed word; `wasFound`
// matters only to the base call.
void Flyers01_03::showAnswer(int question, bool wasFound) {
    WordTapLesson::showAnswer(question, wasFound);
    txtLeft->setText(answers[question]);
    be->restart("speak");
    showPicture(question);
}

// Both popups start from scale 0, since the question before has left them grown. `popUpEndLeft`
// grows at once with the first turn; the main popup is filled while it is still invisible and
// grows with the answer clip, `config::CHANGE` later.
void Flyers01_03::showEnd(int question) {
    mainPopup->setLocalScale(0);
    popUpEndLeft->setLocalScale(0);
    tween::scale(popUpEndLeft, 1, kPopupGrows).ease(Ease::OutBack);
    fillSlot(question);
    textPopUp->setText(content[question]);
    txtLeft->setText(answers[question]);
    _soundManager->playbegin(question);
    me->restart("speak");
    showPicture(question);
    after(config::CHANGE, [this, question] {
        _soundManager->SoundContentEnd(question);
        growPopup(0, kPopupGrows);
        me->restart("none");
        be->restart("speak");
    });
}

// Replaces the interval alone, whether or not all was right; the rest of the ending is the base's.
StepEnding Flyers01_03::ending(bool isAllRight) const {
    StepEnding end = WordTapLesson::ending(isAllRight);
    end.review.interval = kRecapInterval;
    return end;
}

} // namespace lessons::flyers0103
