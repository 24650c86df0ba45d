#pragma once

#include "templates/steps/WordTapLesson.h"

namespace lessons::starters0201 {

/// The child taps the word that fills the popup's slot. The companions on the lesson's node, all optional, add a
/// talking cat (`actionMove`) with a picture for each question, which a `DelayScene` holds back until the question is
/// done, and a clock that shows each question's time. In the end the host is told.
class Starters02_01 final : public WordTapLesson {
public:
    Starters02_01();

private:
    void askQuestion(int question) override;
    void catAsks(int question) override;
    void showEnd(int question) override;
    StepEnding ending(bool isAllRight) const override;
    void slideBoardAway() override;
};

} // namespace lessons::starters0201
