/*
 * Plays the claw game through simulated taps in a small scene and checks the arm's states, timing
 * and reported events, then does the same for a cable and its head. The fixture opens the input
 * and starts the claw; shoot() runs one full trip from tap to rest. The things below start hidden,
 * so a test must show what it wants caught before it shoots. take() empties the log, so each check
 * covers just the events since the previous one.
 */
#include "core/events/ZQKEvent.h"
#include "effects/claw/GoldTip.h"
#include "effects/claw/LineCanvas.h"
#include "support/EventLog.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A claw that points straight down, and things that lie below it. The claw starts after the log, so that the log
/// hears each event before the claw answers it.
class Claw : public testing::Test {
protected:
    // Pivot is authored hidden and shown in the body, which runs after all members, the log
    // included, have been constructed. The three things share one place, so showing two of them
    // puts both in the tip's way at once.
    Claw()
        : child(Playtest::fixture(R"yaml([{name: Pivot, at: [0, 3], hidden: true, children: [
            {name: LineTip, LineTip: {speed: 0}, children: [
                {name: Tip, at: [0, -1], size: [0.5, 0.5], Body: {type: kinematic}, BoxCollider: {isTrigger: true},
                 Tip: {speedBegin: 5, maxY: -1.1}}]}]},
            {for: "thing in ['Dig', 'Rock', 'Stone']", name: $thing, hidden: true, at: [0, -2], size: [1, 1],
             BoxCollider: {isTrigger: true}, GoldTip: {speed: 3}}])yaml")) {
        child.node("Pivot").show();
        child.frames();
        ZQKEvent::Gamelock = true;
    }

    /// Returns the seconds until it is home.
    float shoot() {
        child.tap(Vec2{100, 100});
        EXPECT_EQ(arm.typeAction, TypeDig::Go);
        const float seconds = child.until([this] { return arm.typeAction == TypeDig::Stop; });
        child.frames(2);
        EXPECT_THAT(child.node("Tip").localPosition(), IsAt(0, -1));
        return seconds;
    }

    // Must stay declared before arm, whose initialiser searches this scene.
    Playtest child;
    LineTip& arm = child.find<LineTip>();
    EventLog events;
};

TEST_F(Claw, SwingsAtRestAndIgnoresTapsWhileTheInputIsClosed) {
    arm.setRotation(2);
    ZQKEvent::Gamelock = false;
    child.tap(Vec2{100, 100});
    EXPECT_EQ(arm.typeAction, TypeDig::Stop);
    EXPECT_FLOAT_EQ(arm.node().rotation().z, 26.2F);

    // The fixture's speed of 0 kept the angle fixed for the exact comparison above; the swing
    // begins here.
    arm.speed = 5;
    child.until([this] { return arm.node().rotation().z < -69; }, 1.3F);
    EXPECT_EQ(arm.lineRenderer->points, (List<Vec3>{{0, 3}, child.node("Tip").position()}));
}

TEST_F(Claw, ComesBackEmptyFromTheEdgeOfTheScreen) {
    EXPECT_NEAR(shoot(), 2.4, 0.1);
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(Claw, TapsWhileItIsOutChangeNothing) {
    child.tap(Vec2{100, 100});
    const float shot = child.now();
    child.wait(0.5F);
    child.tap(Vec2{300, 100});
    EXPECT_EQ(arm.typeAction, TypeDig::Go);
    child.until([this] { return arm.typeAction == TypeDig::Back; });
    child.wait(0.2F);
    child.tap(Vec2{300, 100});
    EXPECT_EQ(arm.typeAction, TypeDig::Back);
    child.until([this] { return arm.typeAction == TypeDig::Stop; });
    // The total equals that of an undisturbed shot, so neither extra tap restarted or delayed the
    // trip.
    EXPECT_NEAR(child.now() - shot, 2.4, 0.1);
}

TEST_F(Claw, HaulsADigUpSlowlyAndHandsItToTheLesson) {
    child.node("Dig").show();
    // The tip's lower edge starts at 3 - 1 - 0.25 = 1.75 and the Dig's top is at -2 + 0.5 = -1.5.
    // That is 3.25 units: 0.65 seconds down at speed 5, and about 1.6 back at 5 - 3 = 2.
    EXPECT_NEAR(shoot(), 0.65 + 1.6, 0.1);
    EXPECT_THAT(events.take(), ElementsAre("2 STOPLOOPSOUND", "1 Dig", "4 Dig"));
    EXPECT_TRUE(child.node("Dig").isShown());
    EXPECT_NEAR(child.node("Dig").position().y, 1.4, 0.1);

    child.node("Dig").hide();
    child.find<Tip>().Reset();
    shoot();
    EXPECT_THAT(events.take(), IsEmpty());
}

// Two loads of 3 against a speed of 5 would leave -1 by plain subtraction, yet the tip has to get
// home.
TEST_F(Claw, StillComesHomeWithTwoLoadsThatOutweighItAndTheyVanish) {
    child.node("Rock").show();
    child.node("Stone").show();
    shoot();
    EXPECT_THAT(events.take(), ElementsAre("2 STOPLOOPSOUND", "2 STOPLOOPSOUND"));
    EXPECT_FALSE(child.node("Rock").isShown() || child.node("Stone").isShown());
}

TEST(LineCanvas, OpensAndLowersThenClosesAndRises) {
    Stage stage(R"({name: Claw, LineCanvas: {line: Cable, tip: Head, checkPoint: [CableLow, HeadLow]}, children: [
        {name: Cable, at: [0, 300]}, {name: Head, at: [0, 200], Skeleton: {states: {open: {}, close: {}}}},
        {name: CableLow, at: [50, 100]}, {name: HeadLow, at: [50, 0]}]})");
    stage.find<LineCanvas>().Open();
    EXPECT_EQ(stage.find<Skeleton>().animation(), "open");
    stage.at(5);
    // Cable takes just the height of its check point: x stays 0 although CableLow is at 50. Head
    // is still on its way now, and on closing the order is reversed, with Head home first.
    EXPECT_THAT(stage.placeOf("Cable"), IsAt(0, 100));
    EXPECT_GT(stage.placeOf("Head").y, 1);
    stage.at(5.5F);
    EXPECT_THAT(stage.placeOf("Head"), IsAt(0, 0));

    stage.find<LineCanvas>().OnClose();
    EXPECT_EQ(stage.find<Skeleton>().animation(), "close");
    stage.at(9);
    EXPECT_THAT(stage.placeOf("Head"), IsAt(0, 200));
    EXPECT_LT(stage.placeOf("Cable").y, 299);
    stage.at(9.5F);
    EXPECT_THAT(stage.placeOf("Cable"), IsAt(0, 300));
}

} // namespace
} // namespace lessons
