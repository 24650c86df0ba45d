/*
 * Checks small markers that show a result: a tick or cross, a mark moved to a slot, a star that
 * appears for a while and a heart that loses a drop. Each test calls a marker directly and then
 * reads places, sizes and visible nodes at set times.
 */
#include "effects/marks/marks.h"

#include "support/Stage.h"

namespace lessons {
namespace {

TEST(CommonCheck, TheFirstMarksClearingAlsoClearsTheSecond) {
    Stage stage("{name: Mark, common.check: {}, children: [{name: cross}, {name: tick}]}");
    EXPECT_EQ(stage.shownIn("Mark"), "");
    stage.find<common::check>().Movecheck(false);
    EXPECT_EQ(stage.shownIn("Mark"), "cross");
    stage.at(2);
    stage.find<common::check>().Movecheck(true);
    stage.at(2.45F);
    // The cross from time 0 is due to clear at about 2.5, and that clearing still runs. The tick
    // shown at 2 therefore lasts only half a second.
    EXPECT_EQ(stage.shownIn("Mark"), "tick");
    stage.at(2.55F);
    EXPECT_EQ(stage.shownIn("Mark"), "");
}

TEST(CheckPos, SlotsCanBeSwitchedOffButTargetsCannot) {
    Stage stage(R"({name: Mark, CheckPos: {checkeds: [A, B], check: .}},
                   {name: A, at: [-50, 0]}, {name: B, at: [50, 0]})");
    auto& mover = stage.find<CheckPos>();
    mover.PlayToPos(1);
    // An index of -1 is ignored, and so is any slot once type is 1. The mark stays at B until
    // PlayToTarget(), which does not heed type.
    mover.PlayToPos(-1);
    mover.type = 1;
    mover.PlayToPos(0);
    stage.at(0.1F);
    EXPECT_THAT(stage.placeOf("Mark"), IsAt(50, 0));
    mover.PlayToTarget(stage["A"]);
    stage.at(0.2F);
    EXPECT_THAT(stage.placeOf("Mark"), IsAt(-50, 0));
}

TEST(ControlViewEffect, TheMarkerTravelsUnseenAndShowsForAWhile) {
    Stage stage(R"({name: Control, ControlViewEffect: {effect: Star, POSs: [Spot]}}, {name: Star},
                   {name: Shelf, at: [100, 0], children: [{name: Spot, at: [0, 80]}]})");
    stage.find<ControlViewEffect>().PlayToPos(0);
    for (const auto& [seconds, shown] : {std::pair{0.45F, false}, {0.55F, true}, {2.95F, true}, {3.05F, false}}) {
        stage.at(seconds);
        EXPECT_EQ(stage["Star"].isShown(), shown) << seconds;
    }
    // Spot lies inside Shelf, so its place is the sum of both: (100, 0) + (0, 80).
    EXPECT_THAT(stage.placeOf("Star"), IsAt(100, 80));
}

TEST(HeartDrop, EveryLossThrobsFromTheRestingSizeAndShedsTheDrop) {
    Stage stage("{name: Lives, HeartDrop: {}, children: [{name: Heart, at: [10, 0]}, {name: Drop, at: [10, -90]}]}");
    // The second round starts with Lives still at 1.3 from the first. play() has to set it back to
    // 1 at once, or the heart would grow with every loss.
    for (int loss = 0; loss < 2; ++loss) {
        stage.restartClock();
        stage.find<HeartDrop>().play();
        EXPECT_EQ(stage.scaleOf("Lives"), 1);
        stage.at(0.2F);
        EXPECT_THAT(stage.placeOf("Drop"), IsAt(10, 0));
        stage.at(0.9F);
        EXPECT_THAT(stage.placeOf("Drop"), IsAt(10, -90));
        EXPECT_FLOAT_EQ(stage.scaleOf("Lives"), 1.3F);
    }
}

} // namespace
} // namespace lessons
