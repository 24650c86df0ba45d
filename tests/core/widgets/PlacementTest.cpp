/*
 * Checks the widgets that place or move nodes: sweeps, shuffled buttons, items that fly in, and
 * balloons that are dealt, made in rows or set flying. Each test writes the authored places into
 * the Stage's text, runs the widget, and compares positions at chosen moments with places worked
 * out by hand. Where places are dealt, the expected result is an exchange or a set of slots, so a
 * node that keeps its place or shares one with another is noticed.
 */
#include "core/widgets/placement.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "core/widgets/createBall.h"
#include "core/widgets/sweeps.h"
#include "effects/balls/Ball.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;

TEST(Sweep, JumpsBackSoundsAndCrossesAtItsOwnPace) {
    for (const auto& [type, arrives] : {std::pair{"EffectChange", 3.5F}, {"EffectFast", 1.5F}}) {
        Stage stage(concat("{name: Control, ", type, ": {effect: Firework, posEffect: End}},",
                           "{name: Firework, at: [-700, 0]}, {name: End, at: [700, 50]}"));
        const auto& sounds = stage.record(LearnEvent::SOUNDEFFECT);
        // Before the signal the effect waits, hidden, at the end of its way and not at its
        // authored place.
        stage.at(0.1F);
        EXPECT_FALSE(stage["Firework"].isShown());
        EXPECT_THAT(stage.placeOf("Firework"), IsAt(700, 50));

        stage.restartClock();
        stage["Control"].send("effectScene");
        // Soon after the signal the sound has been played, but the effect still stands at its
        // start.
        stage.at(0.45F);
        EXPECT_THAT(sounds, ElementsAre("firework"));
        EXPECT_THAT(stage.placeOf("Firework"), IsAt(-700, 0));
        // The two checks enclose the arrival within a tenth of a second, which tells the slow kind
        // (3.5) from the fast one (1.5).
        stage.at(arrives - 0.1F);
        EXPECT_LT(stage.placeOf("Firework").x, 699.5F);
        stage.at(arrives);
        EXPECT_THAT(stage.placeOf("Firework"), IsAt(700, 50));
        EXPECT_TRUE(stage["Firework"].isShown());
    }
}

// Anchored to a corner, so that the places are those of the buttons and not their offsets from their anchors.
TEST(AutoChangePos, DealsFromTheAuthoredPlacesEveryTimeUnlessLocked) {
    for (const std::string locked : {"false", "true"}) {
        Stage stage("{name: Control, AutoChangePos: {btnWords: [A, B], isLock: " + locked + "}}," +
                    "{name: A, at: [-50, 0], anchors: [0, 0], Image: {}}, {name: B, at: [50, 0], Image: {}}");
        // Read before the first deal. The anchor makes this differ from the authored -50, so the
        // locked case must compare with what was measured.
        const Vec3 a = stage["A"].localPosition();
        // Two rounds are needed: A must stand at 50 after both. If the second deal began from the
        // places that the first one left, the same exchange would bring A back to where it
        // started.
        for (const float question : {1, 2}) {
            stage.find<AutoChangePos>().LoopOne();
            stage.at(question);
            EXPECT_THAT(stage.placeOf("A"), locked == "true" ? IsAt(a.x, a.y) : IsAt(50, 0));
        }
    }
}

TEST(FlyingIn, ItemsComeHomeFromTheCornerInTurn) {
    for (const char* type : {"SceneBegin", "EffectsStart"}) {
        Stage stage(concat("{name: Control, ", type, ": {items: [A, B, C]}},",
                           "{name: A, at: [1, 1]}, {name: B, at: [2, 2]}, {name: C, at: [3, 3]}"));
        // The items arrive one after another: A is already home when C has not yet left the corner
        // at 900, -900.
        stage.at(0.95F);
        EXPECT_THAT(stage.placeOf("A"), IsAt(1, 1));
        EXPECT_THAT(stage.placeOf("C"), IsAt(900, -900));
        stage.at(1.5F);
        EXPECT_THAT(stage.placeOf("C"), IsAt(3, 3));
    }
}

TEST(NoneFlay, DealsParkedAndBurstBalloonsBackWhole) {
    Stage stage(R"({name: Control, NoneFlay: {ballon: [A, B]}},
                   {name: A, at: [-50, 0], @ball}, {name: B, at: [50, 0], @ball})");
    // A is burst and B is whole, so the deal below has to deal with both conditions.
    stage.child.get<Ball>("A").Boom();
    stage.find<NoneFlay>().clear();
    // Parked means far outside the picture, not hidden.
    EXPECT_THAT(stage.placeOf("B"), IsAt(0, 80000));

    stage.find<NoneFlay>().play();
    EXPECT_THAT(stage.placeOf("A"), IsAt(50, 0));
    EXPECT_THAT(stage.placeOf("B"), IsAt(-50, 0));
    // A burst balloon must return to its idle state, or it would be dealt while still broken.
    EXPECT_EQ(stage.stateOf("A"), "idle");
}

// The layout goes into isFly as a number. The model and its Word are both hidden, so whatever the
// tests find shown has been switched on by the maker.
std::string balloonMaker(int layout) {
    return concat("{name: Sky, createBall: {ball: Model, gameplay: ., isFly: ", layout, "}},",
                  "{name: Model, hidden: true, @ball, children: [{name: Word, hidden: true, Label: {}}]}");
}

TEST(CreateBall, MakesANamedBalloonForEachWordEvenOfAShortSentence) {
    Stage stage(balloonMaker(createBall::Column));
    auto& maker = stage.find<createBall>();
    // Destroy comes before any balloon exists and must put up with an empty list.
    maker.Destroy();
    maker.words = {"I", "Swim"};
    maker.Play();
    maker.showcontent();
    stage.at(3);

    EXPECT_TRUE(ZQKEvent::Gamelock);
    // Nodes are named by the word in lower case, while the label keeps the spelling it was given.
    EXPECT_EQ(stage.shownIn("Sky"), "i swim");
    EXPECT_EQ(stage.child.textOf("swim"), "Swim");
    EXPECT_FLOAT_EQ(stage.scaleOf("swim"), 0.7F);
    EXPECT_THAT(stage.placeOf("i"), IsAt(277, 140));
    // A column runs downwards in steps of 70, so the second word is at 140 - 70.
    EXPECT_THAT(stage.placeOf("swim"), IsAt(277, 70));

    maker.DeActiveBallons();
    EXPECT_EQ(stage.shownIn("Sky"), "");
    maker.Destroy();
    maker.words = {"Go"};
    maker.Play();
    stage.at(4);
    // Destroy must take the two earlier balloons out of the tree and not merely hide them,
    // otherwise three children would be counted.
    EXPECT_EQ(stage["Sky"].childCount(), 1);
}

TEST(CreateBall, RowsFillEverySlotOnce) {
    for (const int layout : {createBall::OneRow, createBall::TwoRows}) {
        Stage stage(balloonMaker(layout));
        auto& maker = stage.find<createBall>();
        // Fourteen words are two more than a row of twelve holds, so TwoRows has to wrap. As the
        // words are equal, the balloons are reached through ballSaves and not by name.
        maker.words = List<std::string>(14, "word");
        maker.Play();

        std::vector<testing::Matcher<Vec3>> slots;
        std::vector<Vec3> places;
        for (int slot = 0; slot < 14; ++slot) {
            // Slot 13 lies at 70 * 13 - 300 = 610 in the single row, but at 70 * 1 - 300 = -230 in
            // the lower of two.
            slots.push_back(layout == createBall::OneRow ? IsAt(70 * slot - 300, 100)
                                                         : IsAt(70 * (slot % 12) - 300, slot < 12 ? 150 : 100));
            places.push_back(maker.ballSaves[slot]->localPosition());
        }
        // Which balloon gets which slot is left open; each slot must be taken exactly once.
        EXPECT_THAT(places, testing::UnorderedElementsAreArray(slots));
    }
}

TEST(CreateBall, AnyOtherLayoutFliesUntilItIsStopped) {
    Stage stage(balloonMaker(3));
    auto& maker = stage.find<createBall>();
    maker.words = {"up"};
    maker.Play();
    stage.at(2);
    const Vec3 place = stage.placeOf("up");
    // The balloon must have left the origin, so that one which had not moved at all cannot pass
    // the comparison after StopBall.
    EXPECT_NE(place, Vec3());

    maker.StopBall();
    stage.at(10);
    EXPECT_EQ(stage.placeOf("up"), place);
}

} // namespace
} // namespace lessons
