/*
 * Sets the pace and switches of a `LetterDropLesson` and adds no behaviour of its own.
 */
#include "lessons/starters2/spelling/Starters02_04.h"

namespace lessons::starters0204 {

ENGINE_COMPONENT(Starters02_04, "Starters02_04");

// `missToRetry` and `markRests` are both half of `config::CHANGE`, so the wait after a miss is as
// long as the mark's rest; change them together to keep that. The last argument leaves the word in
// the sentence as the scene spells it.
Starters02_04::Starters02_04()
    : LetterDropLesson(config::CHANGE * 2, false,
                       {.landingToNextLetter = {config::Delay},
                        .missToRetry = {config::CHANGE / 2},
                        .markRests = config::CHANGE / 2,
                        .betweenLetters = {.timeDelays = 1},
                        .givesUp = true,
                        .pictureFlight = 1,
                        .copyScale = config::Delay,
                        .toSlotsGone = {config::CHANGE},
                        .toWordRead = {config::CHANGE},
                        .keepsLastBalls = false,
                        .writesWordOnCard = false},
                       false) {}

} // namespace lessons::starters0204
