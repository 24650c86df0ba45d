/*
 * Runs picking turns in which the right picture stays in sight after landing: with
 * `hidesOnArrival` off, `showWord` is what hides it.
 */
#include "phonics/starters/PhonicsStarters11.h"

namespace lessons::phonics11 {

namespace {

PickPace restingPicks() {
    PickPace picks = PickPace::wordStays(PickPace::Layout::kApart, 1, 1.5F, 1.5F, 1.5F);
    picks.hidesOnArrival = false;
    return picks;
}

} // namespace

ENGINE_COMPONENT(PhonicsStarters11, "PhonicsStarters11");

PhonicsStarters11::PhonicsStarters11() : PickLesson(PhonicsPace::wordStays({}), restingPicks()) {}

} // namespace lessons::phonics11
