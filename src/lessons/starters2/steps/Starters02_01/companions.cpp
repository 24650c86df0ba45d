/*
 * Registers the companions by the names scenes use, and plays the clock state that belongs to a
 * question.
 */
#include "lessons/starters2/steps/Starters02_01/companions.h"

#include "core/config.h"

namespace lessons::starters0201 {

ENGINE_COMPONENT(actionMove, "actionMove");
ENGINE_COMPONENT(DelayScene, "DelayScene");
ENGINE_COMPONENT(controlClock, "controlClock");

actionMove::actionMove() : TalkingCat(2 * config::MOVE) {}

void controlClock::describe(Schema& schema) {
    schema.required("check", &controlClock::check);
    schema.required("nameClock", &controlClock::nameClock);
}

// `i` indexes `nameClock` directly, so the scene must list a state for every question number.
void controlClock::PlayClock(int i) {
    check->restart(nameClock[i]);
    logDebug("clock ", nameClock[i]);
}

} // namespace lessons::starters0201
