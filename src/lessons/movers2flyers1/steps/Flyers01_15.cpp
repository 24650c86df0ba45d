/*
 * Drives a gap sentence with a second line under it, taken from `contentTwo` by the same index as
 * the question. The line is set when the question is asked and again in the review. Found and
 * revealed words share one flight, and `showAnswer` tells them apart.
 */
#include "lessons/movers2flyers1/steps/Flyers01_15.h"

namespace lessons {

namespace {

constexpr float kReadingSeconds = 3 * config::CHANGE;
constexpr ButtonDeal kDeal{.delay = config::MOVE, .seconds = config::MOVE, .showsAfter = 1.5F};
constexpr ButtonFlight kFlight{.seconds = 0.6F};

} // namespace

ENGINE_COMPONENT(Flyers01_15, "Flyers01_15");

Flyers01_15::Flyers01_15()
    : GapSentenceLesson({.nextStep = kReadingSeconds, .finish = kReadingSeconds},
                        {.deal = kDeal, .found = kFlight, .revealed = kFlight}) {}

void Flyers01_15::describe(Schema& schema) {
    GapSentenceLesson::describe(schema);
    schema.required("contentTwo", &Flyers01_15::contentTwo);
    schema.required("txtResetgame", &Flyers01_15::txtResetgame);
}

void Flyers01_15::askQuestion(int question) {
    GapSentenceLesson::askQuestion(question);
    txtResetgame->setText(contentTwo[question]);
}

void Flyers01_15::showAnswer(int question, bool wasFound) {
    // The flag is true for a revealed word, the case in which `gapEnding` returns a full stop.
    fillGap(question, !wasFound);
    if (wasFound) {
        sparkle();
        blinkGap();
        fadeInTwice(txtResetgame->node());
    }
    _soundManager->SoundContentEnd(question);
    fadeSentence();
}

void Flyers01_15::showEnd(int question) {
    GapSentenceLesson::showEnd(question);
    // The base call handles the first line; the second fades in with it and has to be set here, as
    // it still holds the text of the question asked last.
    fadeInTwice(txtResetgame->node());
    txtResetgame->setText(contentTwo[question]);
}

} // namespace lessons
