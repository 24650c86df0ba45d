/*
 * Runs a gap sentence lesson whose pause after each question can be set by the scene. It also
 * records every finished sentence and its word as the answers come in.
 */
#include "lessons/movers2flyers1/steps/Movers02_20.h"

namespace lessons {

namespace {

constexpr float kMissSeconds = config::CHANGE / 2;
constexpr ButtonFlight kFlight{.delay = 0, .seconds = 0.5F};

} // namespace

ENGINE_COMPONENT(Movers02_20, "Movers02_20");

Movers02_20::Movers02_20()
    : GapSentenceLesson({.retry = kMissSeconds, .reveal = kMissSeconds},
                        {.deal = {.seconds = 0.5F}, .found = kFlight, .revealed = kFlight}) {}

void Movers02_20::describe(Schema& schema) {
    GapSentenceLesson::describe(schema);
    schema.required("txtResetgame", &Movers02_20::txtReplay);
    schema.optional("Delay", &Movers02_20::Delay);
    schema.optional("FAILMAX", &Movers02_20::authoredFailMax);
    schema.optional("currentContents", &Movers02_20::currentContents);
}

// The constructor runs before the scene's value for `Delay` is in place, so the pause is copied
// into `habits` here, both for the next question and for the finish.
void Movers02_20::callSettings() {
    GapSentenceLesson::callSettings();
    habits.nextStep = Delay;
    habits.finish = Delay;
}

void Movers02_20::showAnswer(int question, bool wasFound) {
    // The gap has to be filled before the two lines below, which store the sentence and the word
    // as they then stand. Both lists grow by one per answer, found or revealed, so equal indexes
    // belong together.
    fillGap(question);
    _resultOne.push_back(viewContent);
    _resultTwo.push_back(txtResult->text());
    if (wasFound) {
        sparkle();
    }
    _soundManager->SoundContentEnd(question);
}

} // namespace lessons
