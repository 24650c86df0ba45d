#pragma once

#include "templates/tests/LevelTest.h"

namespace lessons {

/// The level test whose videos are `SynVideo`s. It finds its data holder below itself, and its clock below the bar.
class ExamSyn final : public LevelTest {
private:
    void onCreate() override;
    void onIntroFinished() override;
    void onHelpStarted() override { prepareReactions(); }
};

} // namespace lessons
