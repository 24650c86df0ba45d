/*
 * Sets the timing of a frame lesson and lets the review pictures gather, each with its own clip.
 */
#include "lessons/movers2flyers1/steps/Flyers01_16.h"

namespace lessons::flyers0116 {

namespace {

constexpr float kRightFlight = 0.5F;

} // namespace

ENGINE_COMPONENT(Flyers01_16, "Flyers01_16");

Flyers01_16::Flyers01_16()
    : FrameWordLesson({.delay = 0, .seconds = kRightFlight}, {.delay = 1, .seconds = config::MOVE}, config::Sleep,
                      config::Sleep) {}

void Flyers01_16::describe(Schema& schema) {
    FrameWordLesson::describe(schema);
    schema.optional("endTime", &Flyers01_16::endTime);
}

StepEnding Flyers01_16::ending(bool isAllRight) const {
    StepEnding end = FrameWordLesson::ending(isAllRight);
    // `endTime` counts only when every word was found; after a miss the base's interval stands.
    if (isAllRight) {
        end.review.interval = endTime;
    }
    return end;
}

// Nothing is hidden here, so earlier pictures stay beside the new one. The clips follow the
// `ITEMMAX` sentences: question 0 plays clip `ITEMMAX`.
void Flyers01_16::showEnd(int question) {
    actionFinishs[question]->show();
    fadeInTwice(actionFinishs[question]);
    _soundManager->SoundContentEnd(ITEMMAX + question);
}

} // namespace lessons::flyers0116
