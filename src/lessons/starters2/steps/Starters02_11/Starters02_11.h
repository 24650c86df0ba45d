#pragma once

#include "templates/steps/SentenceStepLesson.h"

namespace lessons::starters0211 {

/// The sentence lesson at a quicker pace. The things shrink away where they land, the sentence may hide its word until
/// it is found, and the host is told at either end.
class Starters02_11 final : public SentenceStepLesson {
public:
    Starters02_11();

    static void describe(Schema& schema);

    /// Shows the things again at their full size.
    void setPosClear() override;

    bool TickNoneRandom = false; ///< The questions keep their order.
    bool IsReplace = false;      ///< The sentence shows a gap for its word until the word is in place.

private:
    bool isShuffled() const override { return !TickNoneRandom; }
    void askQuestion(int question) override;
    void markTapped(bool isRight) override;
    void showAnswer(int question, bool wasFound) override;
    StepEnding ending(bool isAllRight) const override;
};

} // namespace lessons::starters0211
