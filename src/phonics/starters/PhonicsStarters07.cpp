/*
 * Plays picking turns with a single card, and starts the word's clip right after the shared pick
 * handling, without waiting for the landing.
 */
#include "phonics/starters/PhonicsStarters07.h"

namespace lessons::phonics07 {

ENGINE_COMPONENT(PhonicsStarters07, "PhonicsStarters07");

PhonicsStarters07::PhonicsStarters07()
    : PickLesson(PhonicsPace::wordStays({}), PickPace::wordStays(PickPace::Layout::kOneCard, 0.5F, 2, 0.5F)) {}

void PhonicsStarters07::pickRight(Node& item) {
    PickLesson::pickRight(item);
    narrate(wordClip());
}

} // namespace lessons::phonics07
