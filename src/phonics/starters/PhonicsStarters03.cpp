/*
 * Adds the cue and the spoken word to a right pick.
 */
#include "phonics/starters/PhonicsStarters03.h"

namespace lessons {
namespace {
constexpr LessonWait kWordStays{.seconds = 2, .timeDelays = 1};
} // namespace

ENGINE_COMPONENT(PhonicsStarters03, "PhonicsStarters03");

void PhonicsStarters03::pickRight(Node& item) {
    PickLesson::pickRight(item);
    showCue(question(), true);
    sayWord();
}

void PhonicsStarters03::showWord(Node& item) {
    PickLesson::showWord(item);
    // The word is copied now, because `question()` may name another by the time the label is
    // cleared.
    after(secondsOf(kWordStays), [this, word = question()] { cardLabel(word).setText(""); });
}

} // namespace lessons
