/*
 * Runs two countdown clocks on simulated time and checks their text, their events and what they
 * show. Both are started with BeginCount(), paused and resumed, and the paused time must not
 * count. The event log is emptied at each check, so an extra or repeated event makes the next one
 * fail.
 */
#include "effects/clocks/Clock.h"
#include "effects/clocks/ClockGame.h"
#include "support/EventLog.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ClockGame, TicksHintsLightsItsMarksAndEndsATickAfterZero) {
    Stage stage(R"({name: Time, Label: {}, ClockGame: {txtClock: ., color: "#ff0000", lines: [Marks/*]}},
                   {name: Marks, children: [{for: i in range(7), name: Mark, Image: {}}]})");
    auto& clock = stage.find<ClockGame>();
    const auto isLit = [&](int mark) { return clock.lines[mark]->color == clock.color; };
    EventLog events;
    clock.BeginCount();
    EXPECT_EQ(stage.textOf("Time"), "180");
    stage.at(3.5F);
    EXPECT_EQ(stage.textOf("Time"), "02: 57");
    EXPECT_THAT(events.take(), ElementsAre("5 clock", "5 clock", "5 clock"));

    // Ten seconds pass while paused, so later scene times run ten ahead of the count: at 185.5 the
    // clock has run 175 whole seconds and 180 - 175 = 5 remain.
    clock.callPlay(false);
    stage.at(13.5F);
    EXPECT_THAT(events.take(), IsEmpty());
    clock.callPlay(true);
    stage.at(14.5F);
    EXPECT_THAT(events.take(), ElementsAre("5 clock", "5 Glow"));

    stage.at(185.5F);
    EXPECT_EQ(stage.textOf("Time"), "00:05");
    EXPECT_TRUE(isLit(0) && isLit(1) && !isLit(2));
    stage.at(190.5F);
    EXPECT_TRUE(isLit(6));
    // Drops the events up to zero, so that the next check sees the final tick alone.
    events.take();
    stage.at(200);
    EXPECT_THAT(events.take(), ElementsAre("5 clock", "5 Glow", "5 End"));
    EXPECT_EQ(stage.textOf("Time"), "00:00");
    EXPECT_FALSE(isLit(0));
}

TEST(Clock, ResumesFromTheTimeShownAndEndsOnce) {
    // Whether the node is authored shown or hidden, it must be out of sight until BeginCount().
    for (const char* hidden : {"false", "true"}) {
        SCOPED_TRACE(hidden);
        Stage stage(
            concat("{name: Clock, hidden: ", hidden, R"(, Clock: {txtClock: Time, totalTime: 3, isFormat: false},
            children: [{name: Dial}, {name: Paused, hidden: true}, {name: Time, hidden: true, Label: {}}]})"));
        auto& clock = stage.find<Clock>();
        EventLog events;
        EXPECT_FALSE(stage["Clock"].isShown());
        clock.BeginCount();
        stage.at(1.5F);
        clock.stop();
        EXPECT_EQ(stage.shownIn("Clock"), "Dial Paused");
        stage.at(10);
        clock.Play();
        // One whole second of the three had passed before the stop at 1.5, so 2 is shown again
        // after the long pause.
        EXPECT_EQ(stage.textOf("Time"), "2");
        stage.at(11.9F);
        EXPECT_THAT(events.take(), IsEmpty());
        stage.at(15);
        EXPECT_EQ(stage.textOf("Time"), "0");
        EXPECT_THAT(events.take(), ElementsAre("4 TIMEEND"));
    }
}

} // namespace
} // namespace lessons
