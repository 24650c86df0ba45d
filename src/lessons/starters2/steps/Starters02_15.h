#pragma once

#include "templates/steps/WordTapLesson.h"

namespace lessons::starters0215tap {

/// The child taps the word that fills the popup's slot, and hears it at once. Slower than its kin, with no companions,
/// and its own start and replay. The host is not told.
class Starters02_15 final : public WordTapLesson {
public:
    Starters02_15();

    static void describe(Schema& schema);

    /// What the start button is bound to.
    void startGame() { start(); }
    /// What "replaygame" does.
    void EndreplayGame() { StepLesson::replayGame(); }

private:
    StepEnding ending(bool isAllRight) const override;
};

} // namespace lessons::starters0215tap
