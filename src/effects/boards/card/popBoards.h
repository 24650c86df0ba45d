#pragma once

#include "effects/boards/card/CardBoard.h"

namespace lessons {

/// Pops each right answer's card, reads the label on it and says its closing narration. It has one label.
class StandFinishBySound final : public CardBoard {
public:
    static void describe(Schema& schema);

    List<Ref<Label>> txtContents; ///< A label on each card.

private:
    void showStep(int step, int item) override;
};

/// Bumps each right answer's card, quickly, and says its sentence; with a second label, its answer too.
class SceneEnds final : public CardBoard {
private:
    void setCaption() override { txtReplay->setText(captionOfSurplus()); }
    void scheduleStep(int item, float seconds) override;
    void showStep(int step, int item) override;
};

/// Pops each right answer's card and says its closing narration; with a second label, twice.
class SceneEndsPreStarts011402 final : public CardBoard {
public:
    SceneEndsPreStarts011402() : CardBoard({.buttonAfterLast = 0}) {}

private:
    void showStep(int step, int item) override;
};

/// Shows one card at a time, which swells while its sentence is read. The button keeps the scene's caption.
class Finish final : public CardBoard {
public:
    Finish() : CardBoard({.hostAfterButton = 1}) {}

private:
    void setCaption() override {}
    void scheduleStep(int item, float seconds) override;
    void showStep(int step, int item) override;
};

} // namespace lessons
