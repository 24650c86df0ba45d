/*
 * Runs the three-minute countdown on the stage's clock, started and halted through FeedbackPopup
 * and resumed through TimeControl, and reads the label, the dial, the ticks and the final panel.
 */
#include "core/feedback/TimeControl.h"

#include "core/feedback/FeedbackPopup.h"
#include "support/Stage.h"

namespace lessons {
namespace {

constexpr const char* kClock = R"(
    {name: Control, controlCompoment: {kids: [Baby]}, AudioChannel: {clip: "say:tick"},
     TimeControl: {txtClock: Time, timeline: Dial, audioMp3: ., gameOver: GameOver, baby: Baby}},
    {name: Time, Label: {}}, {name: Dial, @figure}, {name: Baby, @figure}, {name: GameOver})";

TEST(TimeControl, TicksThreeMinutesDownToTheGameOverPanel) {
    Stage stage(kClock);
    EXPECT_FALSE(stage.child.get<Animator>("Dial").isEnabled());
    stage.find<FeedbackPopup>().PlayBegin();
    stage.at(1);
    // The countdown begins one second after PlayBegin, so the times below count from the moment
    // 03:00 starts to run.
    stage.restartClock();

    // Seconds of ten or more follow a space and smaller ones a zero: 170 s gives "00: 10", 171 s
    // gives "00:09".
    for (const auto& [seconds, text] :
         {std::pair{0, "03:00"}, {1, "02: 59"}, {60, "02:00"}, {170, "00: 10"}, {171, "00:09"}, {179, "00:01"}}) {
        stage.at(seconds + 0.1F);
        EXPECT_EQ(stage.textOf("Time"), text);
    }
    EXPECT_EQ(stage.stateOf("Dial"), "clock");
    EXPECT_FLOAT_EQ(stage.child.get<Animator>("Dial").speed, 1.0F / 30);
    EXPECT_FALSE(stage["GameOver"].isShown());

    stage.at(180.1F);
    EXPECT_EQ(stage.textOf("Time"), "00:00");
    EXPECT_TRUE(stage["GameOver"].isShown());
    EXPECT_EQ(stage.stateOf("Baby"), "sad");
    // One tick for each second shown from 03:00 to 00:01; 00:00 is silent.
    EXPECT_EQ(stage.child.countOf("sound tick"), 180);
}

TEST(TimeControl, APauseCountsTheSecondOnDisplayAgain) {
    Stage stage(kClock);
    stage.find<FeedbackPopup>().PlayBegin();
    stage.at(3.9F);
    stage.find<FeedbackPopup>().PlayEnd();
    stage.at(10);
    EXPECT_FALSE(stage.child.get<Animator>("Dial").isEnabled());

    stage.find<TimeControl>().ContinueTime();
    stage.at(10.9F);
    EXPECT_EQ(stage.textOf("Time"), "02: 58");
    stage.at(11.1F);
    EXPECT_EQ(stage.textOf("Time"), "02: 57");
    // Three ticks before the pause (03:00, 02:59, 02:58), then 02:58 again at 10 s and 02:57 at 11
    // s.
    EXPECT_EQ(stage.child.countOf("sound tick"), 5);
}

} // namespace
} // namespace lessons
