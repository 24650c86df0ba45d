/*
 * Builds a small stage from a text description, moves its clock to chosen moments and compares
 * where nodes stand, their scale, state or visibility with expected values. Moments passed to the
 * stage count from its start, so they rise within a test. Components that start by themselves need
 * nothing but the clock, while others are found on the stage and told to play, move or pause.
 */
#include "effects/motion/Wave.h"
#include "effects/motion/idleMotions.h"
#include "effects/motion/slides.h"
#include "support/Stage.h"

namespace lessons {
namespace {

/// A motion that starts by itself on a node at (100, 50), and where the node is at some moments when it stands still.
struct Route {
    const char* component;
    // Seconds and the expected place, in rising order, because one stage is played through all of
    // them.
    std::vector<std::pair<float, Vec2>> stops;
};

TEST(Motions, EachFollowsItsRoute) {
    // Pairs of stops enclose a move. SceneMoveLoop still stands at x 100 at 4.9 and has reached
    // -790 by 5.5, then leaves between 10.4 and 11 for the way back.
    const Route routes[] = {
        {"Effects.SceneMove: {type: 0}", {{1, {100, 50}}}},
        {"Effects.SceneMove: {type: 2}", {{1, {-380, 50}}, {5, {-380, 50}}}},
        {"SceneMoveLoop: {}",
         {{4.9F, {100, 50}}, {5.5F, {-790, 50}}, {10.4F, {-790, 50}}, {11, {100, 50}}, {14, {-790, 50}}}},
        {"EffectsStart: {items: [.], isView: true}", {{0.1F, {100, 50}}}},
        {"ManyMove: {Type: 1, vectorgo: [[0, 0]]}", {{1.9F, {100, 50}}, {4, {0, 0}}}},
    };
    for (const Route& route : routes) {
        Stage stage(concat("{name: Mover, at: [100, 50], ", route.component, "}"));
        for (const auto& [seconds, place] : route.stops) {
            stage.at(seconds);
            EXPECT_THAT(stage.placeOf("Mover"), IsAt(place.x, place.y)) << route.component << " at " << seconds;
        }
    }
}

TEST(SceneMove, SlidesOutAndBackButNotWhileHidden) {
    Stage stage("{name: Picture, at: [100, 50], Effects.SceneMove: {type: 1}}");
    stage.at(1);
    EXPECT_LT(stage.placeOf("Picture").x, -350);
    stage.at(2);
    stage["Picture"].hide();
    // The call comes while the node is hidden. On the timing of the first slide, a new one begun
    // at 2 would be beyond -350 by 3, so finding the authored place shows that none ran.
    stage.find<Effects::SceneMove>().move();
    stage.at(3);
    EXPECT_THAT(stage.placeOf("Picture"), IsAt(100, 50));
}

TEST(VocabLoading, TheCarrierLeavesItsLoadAndVanishesOrReturns) {
    for (const int kind : {0, 1}) {
        Stage stage(concat("{name: Road, vocabLoading: {MoveAction: [Van, Box], Types: ", kind, "},",
                           "children: [{name: Van, at: [-600, 30]}, {name: Box}]}"));
        // Both moments fall while the Box is still hidden. By 4 it is shown, and the Van is either
        // gone at x 0 (kind 0) or visible again at its authored -600 (kind 1).
        stage.at(kind == 0 ? 0.9F : 1.4F);
        EXPECT_EQ(stage.shownIn("Road"), "Van");
        stage.at(4);
        EXPECT_EQ(stage.shownIn("Road"), kind == 0 ? "Box" : "Van Box");
        EXPECT_THAT(stage.placeOf("Van"), IsAt(kind == 0 ? 0 : -600, 30));
    }
}

TEST(ManyMove, WalksAndChangesStateOnTime) {
    // Samples lie 0.1 s around the second change, but the first is checked just before it happens.
    // For type 0 that means rest at 3.9, walk at 5.9 and smile at 6.1.
    struct Walk {
        int type;
        float firstStateAt;
        float secondStateAt;
        Vec2 end;
    };
    for (const Walk& walk : {Walk{0, 4, 6, {300, 100}}, Walk{1, 2, 4, {100, 0}}, Walk{2, 2, 6, {100, 0}}}) {
        SCOPED_TRACE(walk.type);
        Stage stage(concat("{name: Kid, @figure, ManyMove: {vectorgo: [[100, 0], [100, 100], [300, 100]],",
                           "status: [walk, smile], Type: ", walk.type, "}}"));
        if (walk.type == 0) {
            stage.at(2.5F);
            // The second leg runs from (100, 0) to (100, 100), so x must hold at 100 while y
            // changes.
            EXPECT_NEAR(stage.placeOf("Kid").x, 100, 0.01) << "on the second leg";
        }
        stage.at(walk.firstStateAt - 0.1F);
        EXPECT_EQ(stage.stateOf("Kid"), "rest");
        stage.at(walk.secondStateAt - 0.1F);
        EXPECT_EQ(stage.stateOf("Kid"), "walk");
        stage.at(walk.secondStateAt + 0.1F);
        EXPECT_EQ(stage.stateOf("Kid"), "smile");
        EXPECT_THAT(stage.placeOf("Kid"), IsAt(walk.end.x, walk.end.y));
    }
}

TEST(IdleMotions, GoOnWithinTheirBounds) {
    Stage stage(R"({name: Wheel, MoveCricle: {}}, {name: Bee, at: [100, 0], MoveXLoop: {}}, {name: Fish, Swim: {}},
                   {name: Button, scale: 0.5, scaleLoop: {}}, {name: Jelly, scaleOther: {}})");
    // The tolerances stay the same for all 60 rounds, so drift adds up until it shows: a period
    // wrong by 1 ms would be 60 ms out at the end. Button swings once a second, 0.5 at whole
    // seconds and 0.6 at the halves.
    for (int second = 1; second <= 60; ++second) {
        stage.at(second);
        EXPECT_NEAR(stage.placeOf("Bee").x, 100, 3);
        EXPECT_NEAR(stage.scaleOf("Button"), 0.5, 0.005);
        stage.at(second + 0.5F);
        EXPECT_NEAR(stage.placeOf("Bee").x, 100, 70);
        EXPECT_NEAR(stage.scaleOf("Button"), 0.6, 0.005);
        EXPECT_TRUE((Box{{-520, -200}, {120, 200}}.contains(stage.placeOf("Fish").xy())));
    }
    EXPECT_TRUE(stage["Button"].isShown());
    EXPECT_TRUE(tween::isTweening(stage["Bee"]));
    EXPECT_NEAR(angleBetween(stage["Wheel"].localRotation().z, 72), 0, 3);
    EXPECT_EQ(stage["Jelly"].localScale(), Vec3(1.1F, 1, 1));
}

TEST(Swim, PausesAndSwimsOn) {
    Stage stage("{name: Fish, Swim: {}}");
    stage.at(1);
    stage.find<Swim>().PauseGo();
    // A copy, taken right after the pause. The fish must match it exactly at 3.45 and have left it
    // by 4 with no further call.
    const Vec3 paused = stage.placeOf("Fish");
    stage.at(3.45F);
    EXPECT_EQ(stage.placeOf("Fish"), paused);
    stage.at(4);
    EXPECT_NE(stage.placeOf("Fish"), paused);
}

TEST(Wave, RisesAndFallsToItsSound) {
    Stage stage(R"({name: Sea, at: [0, -300], Effects.Wave: {}, AudioChannel: {clip: "say:swish", loop: true}})");
    auto& wave = stage.find<Effects::Wave>();
    wave.Play();
    stage.at(5);
    // Starts the run afresh at 5, so the top is checked 10 s later and the end falls at 5 + 20 =
    // 25. The clip loops, so its silence at 25.1 comes from the wave and not from the clip running
    // out.
    wave.rePlay();
    stage.at(15);
    EXPECT_THAT(stage.placeOf("Sea"), IsAt(0, 332));
    stage.at(24.9F);
    EXPECT_TRUE(stage.find<AudioChannel>().isPlaying());
    stage.at(25.1F);
    EXPECT_THAT(stage.placeOf("Sea"), IsAt(0, -300));
    EXPECT_FALSE(stage.find<AudioChannel>().isPlaying());
}

TEST(Wave, AHiddenAnimatedOneAppearsAndSounds) {
    Stage stage(R"({name: Sea, hidden: true, @figure, Effects.Wave: {}, AudioChannel: {clip: "say:swish"}})");
    stage.find<Effects::Wave>().Play();
    stage.at(1);
    EXPECT_EQ(stage.stateOf("Sea"), "WaveUp");
    EXPECT_THAT(stage.placeOf("Sea"), IsAt(0, 0));
    EXPECT_TRUE(stage.child.heard("swish"));
}

} // namespace
} // namespace lessons
