/*
 * Sets the waits of the sentence lesson and switches off its report to the host, leaving the rest
 * of the base's ending as it is.
 */
#include "lessons/starters2/steps/Starters02_07.h"

namespace lessons::starters0207 {

namespace {

constexpr float kJudgingSeconds = 3;

} // namespace

ENGINE_COMPONENT(Starters02_07, "Starters02_07");

Starters02_07::Starters02_07()
    : SentenceStepLesson({.retry = kJudgingSeconds, .reveal = kJudgingSeconds}, {.deal = {.showsAfter = 2}}) {}

StepEnding Starters02_07::ending(bool isAllRight) const {
    StepEnding end = SentenceStepLesson::ending(isAllRight);
    end.tellsHost = false;
    return end;
}

} // namespace lessons::starters0207
