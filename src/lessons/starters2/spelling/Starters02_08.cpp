/*
 * Hands `LetterDropLesson` a slower pace and adds no behaviour of its own.
 */
#include "lessons/starters2/spelling/Starters02_08.h"

namespace lessons::starters0208 {

ENGINE_COMPONENT(Starters02_08, "Starters02_08");

// The word is repeated every 6 seconds, and scores are logged. `missToRetry` and `markRests` are
// both a full `config::CHANGE`, so the two waits match here too. `givesUp` is not set, which
// leaves it at the default of `SpellingPace`.
Starters02_08::Starters02_08()
    : LetterDropLesson(6, true,
                       {.letterFlight = 1,
                        .landingToNextLetter = {2},
                        .missToRetry = {config::CHANGE},
                        .markRests = config::CHANGE,
                        .betweenLetters = {.timeDelays = 1},
                        .hidesOtherHighlights = false,
                        .pictureFlight = 1,
                        .toSlotsGone = {config::CHANGE},
                        .toWordRead = {config::CHANGE},
                        .wordToTurnEnd = {.seconds = 1, .timeDelays = 1},
                        .writesWordOnCard = false},
                       true) {}

} // namespace lessons::starters0208
