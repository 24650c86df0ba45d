#pragma once

#include "templates/steps/SentenceStepLesson.h"

namespace lessons::starters0207 {

/// The sentence lesson as it stands: it ends on its review and tells the host nothing.
class Starters02_07 final : public SentenceStepLesson {
public:
    Starters02_07();

private:
    StepEnding ending(bool isAllRight) const override;
};

} // namespace lessons::starters0207
