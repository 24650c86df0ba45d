/*
 * Writes the words from `content().contents` on the cards when the active state is restored,
 * leaves the turn to the shared picking code, and logs `slotsPerRow()` after each lay-out.
 */
#include "phonics/starters/PhonicsStarters10.h"

namespace lessons::phonics10 {

ENGINE_COMPONENT(PhonicsStarters10, "PhonicsStarters10");

PhonicsStarters10::PhonicsStarters10()
    : PickLesson(PhonicsPace::wordStays({.timeDelays = 0.5F}),
                 PickPace::wordStays(PickPace::Layout::kApart, 0.5F, 2, 1.5F, 0.5F)) {}

void PhonicsStarters10::restoreActive() {
    PickLesson::restoreActive();
    labelCards(content().contents);
}

void PhonicsStarters10::setPosGame() {
    PickLesson::setPosGame();
    logInfo("hotdog:", slotsPerRow());
}

} // namespace lessons::phonics10
