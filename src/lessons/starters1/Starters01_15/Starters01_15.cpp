/*
 * Defines a shooting lesson purely by settings: the constructor hands its timings and flags to
 * ShootingLesson and adds no behaviour of its own.
 */
#include "lessons/starters1/Starters01_15/Starters01_15.h"

namespace lessons::starters0115 {

ENGINE_COMPONENT(Starters01_15, "Starters01_15");

// Designated initializers must follow the order in which the settings are declared, so a new one
// has to go in its proper place. A field not named here keeps its default.
Starters01_15::Starters01_15()
    : ShootingLesson({.skipsIntroOnReplay = true,
                      .beforeFirstQuestion = {.timeDelays = 0.5F},
                      .shooterReactsAtOnce = false,
                      .thirdForOtherNames = true,
                      .praise = {config::Delay},
                      .recapAfterPraise = config::Delay,
                      .targetsCalmAfterRecap = config::Delay,
                      .retryAfterMiss = config::CHANGE,
                      .revealAfterFailure = config::CHANGE,
                      .targetsCalmAfterFailedRecap = config::Delay,
                      .stepOnAfterFailedRecap = config::CHANGE,
                      .revealFadeIn = 0.2F,
                      .revealFadeInDelay = 0.2F},
                     ShuffleArray::dict()) {}

} // namespace lessons::starters0115
