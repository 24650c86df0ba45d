#pragma once

#include "effects/boards/card/CardBoard.h"

namespace lessons {

/// Pops each right answer's card and says its sentence; with a second label, its answer too.
class StandFinish final : public CardBoard {
public:
    StandFinish() : CardBoard({.buttonAfterLast = 0}) {}
    static void describe(Schema& schema);

    List<Ref<Label>> txtContents; ///< A label on each card, read word by word. May be empty.
    bool isTivi = false;        ///< The cards lie in one frame, at their authored scale, and a step shows only its own.
    bool isCallContent = false; ///< The first label shows the answer in place of the sentence.

private:
    void prepareCards() override;
    void showStep(int step, int item) override;
};

} // namespace lessons
