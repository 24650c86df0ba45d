/*
 * Exercises the drawing aids: a pad that steps through items, lines that follow nodes or the
 * finger, a line that draws itself and a node that travels along a path. Scenes are authored as
 * text, then driven by taps, direct calls or calls by name, and read back at chosen times. Several
 * tests stop just before and just after a moment of change.
 */
#include "effects/drawing/LocalPathUI.h"
#include "effects/drawing/Write.h"
#include "effects/drawing/drawnLines.h"
#include "engine/ui/Canvas.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;

TEST(Write, StepsThroughItsItemsAndOffersOnlyButtonsThatLeadSomewhere) {
    Stage stage(R"({name: Pad, Write: {Games: [A, Stroke], _count: -1, btnNext: Next, btnPre: Pre, txtNumber: Number}},
        {name: A, Animator: {states: {rest: {}, A: {}, A_none: {}}}}, {name: Stroke, Image: {}},
        {name: Number, Label: {}},
        {name: Buttons, children: [
            {name: Pre, at: [-99, 0], size: [80, 80], Image: {}, Button: {onTap: [{target: Pad, call: Pre}]}},
            {name: Next, at: [99, 0], size: [80, 80], Image: {}, Button: {onTap: [{target: Pad, call: Next}]}}]})");
    // Joins the number, the state of A and the visible buttons, so that one comparison covers the
    // whole pad.
    const auto pad = [&] { return join({stage.textOf("Number"), stage.stateOf("A"), stage.shownIn("Buttons")}, " "); };
    EXPECT_EQ(pad(), "0 A_none Pre Next");
    stage.child.tap("Next");
    EXPECT_EQ(pad(), "1 A Next");
    stage.child.tap("Next");
    EXPECT_EQ(pad(), "2 A_none Pre");
    stage.child.wait(0.5F);
    EXPECT_EQ(stage.alphaOf("Stroke"), 0);
    stage.child.wait(2.75F);
    EXPECT_NEAR(stage.alphaOf("Stroke"), 0.3, 0.05) << "halfway through the second blink";

    // Called directly because the Next button is hidden on the last item. The second call must
    // change nothing: the count stops at 3, one past the two items. Pre() is called directly below
    // for the same reason, and stops at 1.
    stage.find<Write>().Next();
    stage.find<Write>().Next();
    EXPECT_EQ(pad(), "3 A_none Pre Next");
    stage.child.wait(0.5F);
    EXPECT_EQ(stage.alphaOf("Stroke"), 1);

    stage.child.tap("Pre");
    stage.child.tap("Pre");
    stage.find<Write>().Pre();
    EXPECT_EQ(pad(), "1 A Next");
}

// B is halfway at 0.5 seconds. A line updated before the move would still hold the x of the frame
// before.
TEST(UILine, FollowsAMovingPointInTheSameFrame) {
    Stage stage(R"({name: Line, Polyline: {}, UILine: {tranforms: [Line/*]}, MaskLineRender: {},
                    children: [{name: A, at: [5, 5]}, {name: B}]})");
    tween::moveLocal(stage["B"], {100, 0}, 1);
    stage.at(0.5F);
    EXPECT_THAT(stage.find<Polyline>().points, ElementsAre(IsAt(5, 5), IsAt(50, 0)));
}

TEST(LineAnimator, GrowsLegByLegAndEndsAsAuthoredWhateverTheRounding) {
    Stage stage(R"({name: Line, LineAnimator: {},
                    Polyline: {points: [[1000.1, 0], [0.3, 0], [0.3, 60], [60, 60], [0.1, 0.7]]}})");
    const List<Vec3>& points = stage.find<Polyline>().points;
    stage.at(1.5F);
    // Four legs take four seconds, so at 1.5 the head is halfway up the second leg, at a height of
    // 30. Points not yet reached are all kept at the head, which leaves the point count unchanged.
    const Vec3 head = points.back();
    EXPECT_NEAR(head.y, 30, 1.1);
    EXPECT_THAT(points, ElementsAre(IsAt(1000.1F, 0), IsAt(0.3F, 0), IsAt(0.3F, head.y), head, head));
    stage.at(3.95F);
    EXPECT_NE(points, stage.find<LineAnimator>().linePoints);
    stage.at(4);
    // An exact comparison: values such as 1000.1 and 0.3 have no exact binary form, so an
    // interpolated end could miss the authored points by a rounding error.
    EXPECT_EQ(points, stage.find<LineAnimator>().linePoints);
}

TEST(DrawnLines, FollowTheFingerThroughTheCamerasWorld) {
    auto child = Playtest::fixture(R"([{name: Pen, DrawManager: {drawingPrefab: {name: Ink, Polyline: {}}}},
        {name: Wave, PointFollowPath: {circleSprite: Bead}}, {name: Bead}, {name: Glider, Polyline: {}, Line: {}}])");
    const Vec2 middle = kScreenSize / 2;
    child.drag(middle, middle + Vec2{600, 0});
    // The finger is at x = 6, but the bead goes no further than 2.375. Below, it follows the
    // finger's x of -1.875 while its height comes from the wave, not from the finger at 3.
    EXPECT_THAT(child.node("Bead").position(), IsAt(2.375F, -0.309F));
    child.moveTo(middle + Vec2{-187.5F, 300});
    EXPECT_THAT(child.node("Bead").position(), IsAt(-1.875F, 1));

    const List<Vec3>& ink = child.get<Polyline>("Ink").points;
    EXPECT_THAT(ink.front(), IsAt(0, 0));
    EXPECT_THAT(ink.back(), IsAt(6, 0));
    child.wait(1);
    EXPECT_EQ(child.node("Glider").position(), Vec3(1, 2, 3));
    child.find<Line>().DrawTriangle({{0, 0}, {1, 0}, {0, 1}, {0, 0}});
    EXPECT_EQ(child.get<Polyline>("Glider").points.count(), 4);
}

// The settings are spliced in as the last fields of LocalPathUI. OnComeplete names no target and
// plays the bee's own channel, so each bell marks one finished run.
std::string beeWith(std::string_view settings) {
    return concat(R"({name: Bee, AudioChannel: {clip: "sfx:bell"}, LocalPathUI: {ListPosition: [[100, 50], [200, 0]],
                      Delay: 1, OnComeplete: [{call: play}], )",
                  settings, "}}");
}

TEST(LocalPathUI, ASingleRunReportsItsEndAndCanBeRestarted) {
    Stage stage(beeWith("isLoop: false"));
    int arrivals = 0;
    stage.find<LocalPathUI>().DoPlay(stage["Bee"], [&] { ++arrivals; });
    stage.at(3);
    EXPECT_THAT(stage.placeOf("Bee"), IsAt(200, 0));
    EXPECT_EQ(arrivals, 1);

    stage.find<LocalPathUI>().DoRestart();
    // The restart at 3 waits out the one-second delay again, with the bee back at its start until
    // 4.
    stage.at(3.9F);
    EXPECT_THAT(stage.placeOf("Bee"), IsAt(0, 0));
    stage.at(6);
    EXPECT_THAT(stage.child.sounds(), ElementsAre("bell", "bell"));
}

TEST(LocalPathUI, ALoopGoesOnInItsKindAndNeverReports) {
    // After the delay 2.5 seconds remain, which is one round of two seconds and a quarter of the
    // next. A quarter of 200 is 50: restart gives 50, yoyo 200 - 50 = 150 and incremental 200 + 50
    // = 250.
    for (const auto& [kind, x] : {std::pair("restart", 50), std::pair("yoyo", 150), std::pair("incremental", 250)}) {
        Stage stage(beeWith(concat("isRunOnStart: true, isLoop: true, LoopType: ", kind)));
        stage.at(3.5F);
        EXPECT_NEAR(stage.placeOf("Bee").x, x, 10) << kind;
        EXPECT_FALSE(stage.child.heard("bell"));
    }
}

TEST(LocalPathUI, APathCanBeLaidOutPointByPointAndPlayedByName) {
    Stage stage("{name: Bee, at: [10, 0], LocalPathUI: {}}");
    auto& bee = stage.find<LocalPathUI>();
    // Each call adds the bee's present place to the path, so the bee has to be moved between the
    // two calls.
    bee.GetPositionCurrent();
    stage["Bee"].setLocalPosition({90, 40});
    bee.GetPositionCurrent();
    stage["Bee"].send("ResetPosition");
    EXPECT_THAT(stage.placeOf("Bee"), IsAt(10, 0));
    stage["Bee"].send("DoPlay");
    stage.at(2);
    EXPECT_THAT(stage.placeOf("Bee"), IsAt(90, 40));
}

} // namespace
} // namespace lessons
