/*
 * Sets up the word-tapping lesson without a cat, gives scenes named operations for start and
 * replay, and ends without telling the host.
 */
#include "lessons/starters2/steps/Starters02_15.h"

namespace lessons::starters0215tap {

namespace {

// Used for found and revealed words alike, so both fly in the same way.
constexpr ButtonFlight kFlight{.seconds = 0.6F};

} // namespace

ENGINE_COMPONENT(Starters02_15, "Starters02_15");

Starters02_15::Starters02_15()
    : WordTapLesson({.firstStep = 4, .ownButtons = "Starters02_15"},
                    {.found = kFlight, .revealed = kFlight, .hasOneEnding = true, .endsOnPlayPage = true},
                    {.popupGrows = 0.6F, .readsRightTap = true, .looksForCat = false}) {}

// The two replays take different ways: "replayGame" runs `pressReplay`, and "EndreplayGame" goes
// straight to the replay of `StepLesson`.
void Starters02_15::describe(Schema& schema) {
    WordTapLesson::describe(schema);
    schema.operation("startGame", &Starters02_15::startGame);
    schema.operation("replayGame", &Starters02_15::pressReplay);
    schema.operation("EndreplayGame", &Starters02_15::EndreplayGame);
}

StepEnding Starters02_15::ending(bool isAllRight) const {
    StepEnding end = WordTapLesson::ending(isAllRight);
    end.tellsHost = false;
    return end;
}

} // namespace lessons::starters0215tap
