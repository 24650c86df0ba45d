/*
 * Sets up two spelling lessons by their settings alone; the play itself is in `SpellingLesson`.
 * `spellingTurns` builds the pace of the turns from the three values in which the two differ, and
 * a second set of values times the letters: the defaults for one lesson, its own for the other.
 */
#include "phonics/starters/PhonicsStarters04.h"

namespace lessons::phonics04 {
namespace {

/// What the two spelling lessons share: the word loop from the start, every 6 s, and quick turn changes. The copies
/// keep their tap, which the lesson does not judge.
constexpr PhonicsPace spellingTurns(LessonWait beforeOpening, bool logsScores, bool starAtAnyShare) {
    // The empty wait makes `startBegin` call the word loop directly, though it speaks only while
    // the input is open.
    return {.beforeWordLoop = {},
            .wordPeriod = 6,
            .logsScores = logsScores,
            .beforeOpening = beforeOpening,
            .betweenTurns = {config::Delay},
            .copiesTakeTaps = true,
            .starAtAnyShare = starAtAnyShare};
}

} // namespace

ENGINE_COMPONENT(PhonicsStarters04, "PhonicsStarters04");
ENGINE_COMPONENT(Starters02_18, "Starters02_18");

// With `starAtAnyShare`, one word won among eight cards, 12.5 %, already lights the first star.
PhonicsStarters04::PhonicsStarters04() : SpellingLesson(spellingTurns({config::CHANGE / 2}, false, true), {}) {}

void PhonicsStarters04::describe(Schema& schema) {
    SpellingLesson::describe(schema);
    schema.optional("scaleShow", &PhonicsStarters04::scaleShow);
}

// Here the same 12.5 % lights nothing, as the first star needs more than 15 %. The opening pause
// follows the scene's `TIMEPPLAY`.
Starters02_18::Starters02_18()
    : SpellingLesson(spellingTurns({.timePlays = 1}, true, false), {.letterFlight = 1,
                                                                    .landingToNextLetter = {2},
                                                                    .missToRetry = {3},
                                                                    .markRests = 3,
                                                                    .betweenLetters = {.timeDelays = 1},
                                                                    .hidesOtherHighlights = false,
                                                                    .pictureFlight = 1,
                                                                    .toSlotsGone = {3},
                                                                    .toWordRead = {4},
                                                                    .wordToTurnEnd = {config::CHANGE},
                                                                    .showsSpeaker = false}) {}

} // namespace lessons::phonics04
