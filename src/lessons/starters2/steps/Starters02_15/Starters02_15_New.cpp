/*
 * Extends the sentence lesson with optional companions on its node: a `TimeControl` that counts
 * the play time, a `DropToCart` that carries the things, and a `SpeakControl` that shows a picture
 * with the answer. Each is looked up when it is needed, and a scene without it keeps the plain
 * behaviour. With a cart, `standIn` gives the first place in `Pos`, which is then used instead of
 * the tapped or revealed thing.
 */
#include "lessons/starters2/steps/Starters02_15/Starters02_15_New.h"

#include "core/feedback/TimeControl.h"
#include "lessons/starters2/steps/Starters02_15/companions.h"

namespace lessons::starters0215 {

namespace {

constexpr float kJudgingSeconds = 0.5F * config::CHANGE;

} // namespace

ENGINE_COMPONENT(Starters02_15_New, "Starters02_15_New");

Starters02_15_New::Starters02_15_New()
    : SentenceStepLesson(
          {.retry = kJudgingSeconds, .reveal = kJudgingSeconds, .nextStep = config::Delay, .cheersReveal = false},
          {.found = {.delay = 0, .ease = Ease::InOutSine}}) {}

void Starters02_15_New::describe(Schema& schema) {
    SentenceStepLesson::describe(schema);
    schema.optional("DelayChangeScene", &Starters02_15_New::DelayChangeScene);
}

void Starters02_15_New::startBegin() {
    SentenceStepLesson::startBegin();
    if (const auto clock = get<TimeControl>()) {
        // The count starts after the same wait as the first step, so the lead-in is not counted.
        after(habits.firstStep, [clock] {
            clock->BeginCount();
            clock->ContinueTime();
        });
    }
}

Ref<Node> Starters02_15_New::standIn() const {
    return get<DropToCart>() ? Pos[0] : Ref<Node>();
}

void Starters02_15_New::rewardAnswer(int question) {
    if (const auto cart = get<DropToCart>()) {
        // The flag tells a found thing from a revealed one: `revealAnswer` passes false.
        cart->Move(question, true);
    }
    SentenceStepLesson::rewardAnswer(question);
}

void Starters02_15_New::markTapped(bool isRight) {
    if (const Ref<Node> stand = standIn()) {
        clickGame = stand;
    }
    if (isRight) {
        // A right tap puts the mark in place at once; a wrong one uses the short move.
        check->setLocalPosition(clickGame->localPosition());
    } else {
        moveMarkOntoTapped(kMarkJumpSeconds);
    }
}

void Starters02_15_New::revealAnswer(int question) {
    Ref<Node> flown = standIn();
    if (const auto cart = get<DropToCart>()) {
        cart->Move(question, false);
    } else {
        flown = btnWords[question];
        flown->hide();
    }
    fly(flown, question, false);
}

void Starters02_15_New::showAnswer(int question, bool wasFound) {
    SentenceStepLesson::showAnswer(question, wasFound);
    if (const auto baby = get<SpeakControl>()) {
        baby->showAdminal(question);
    }
}

ButtonFlight Starters02_15_New::flightOf(int question, bool wasFound) const {
    ButtonFlight flight = SentenceStepLesson::flightOf(question, wasFound);
    // The scene's value of `DelayChangeScene` is not known yet in the constructor, so it is put
    // into each flight here.
    flight.changeAfter = DelayChangeScene;
    return flight;
}

// The clock stops before the end page opens, so time spent there is not counted.
void Starters02_15_New::openEndPage() {
    if (const auto clock = get<TimeControl>()) {
        clock->PauseTime();
    }
    SentenceStepLesson::openEndPage();
}

void Starters02_15_New::tellCard(int question) {
    // The twin at the end says the card's line; the lesson itself neither reads nor writes anything for it.
    if (const auto baby = figure()) {
        baby->PlayEndSpeak(question);
    }
}

} // namespace lessons::starters0215
