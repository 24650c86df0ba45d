#pragma once

#include "templates/tests/LevelTest.h"

namespace lessons {

/// The level test whose videos are `StartIntro`s. The scene names its data holder and its clock.
class exam final : public LevelTest {
public:
    static void describe(Schema& schema);

private:
    void onIntroFinished() override { begin(); }
    void onHelpStarted() override;
};

} // namespace lessons
