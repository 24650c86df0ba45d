/*
 * Plays the closing screens of a lesson and checks the order in which parts appear, sounds play
 * and the host is told. Most of these scenes start by themselves, so the tests mainly let time
 * pass and look on both sides of each step. Where a Brige component is present, the call to the
 * host shows up in the playtest's record. The last two tests share one panel, built by
 * fishPanel().
 */
#include "effects/endings/GameOverController.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "support/EventLog.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ShowEndGame, RecapsAGroupEverySevenSecondsAndThenTellsTheHost) {
    Stage stage(R"({name: Recap, AudioChannel: {}, Brige: {}, ShowEndGame: {
            clipquestion: ["sfx:bell", ~], clipanswer: ["sfx:yes", "sfx:pop"], replay: Replay,
            games: [{begin: [Cat], end: [CatHome]}, {begin: [Dog], end: [DogHome]}]}},
        {name: Replay}, {name: Cat}, {name: Dog}, {name: CatHome, at: [9, 9]}, {name: DogHome, at: [-90, 20]})");
    // Just before the second group starts at 7 seconds, so only the first group has been heard and
    // DogHome is still waiting at scale 0. The second question clip is null, and its group goes on
    // to its answer without it.
    stage.at(6.9F);
    EXPECT_THAT(stage.child.sounds(), ElementsAre("bell", "yes"));
    EXPECT_GT(stage.child.timeOf("sound yes") - stage.child.timeOf("sound bell"), 0.2);
    EXPECT_EQ(stage.scaleOf("DogHome"), 0);
    stage.at(7.5F);
    EXPECT_TRUE(stage.child.heard("pop"));
    EXPECT_THAT(stage.placeOf("Dog"), IsAt(-90, 20));
    EXPECT_EQ(stage.scaleOf("Dog"), 0);
    EXPECT_EQ(stage.scaleOf("DogHome"), 1);
    EXPECT_FALSE(stage["Replay"].isShown());
    // Counted from 7.5, so the host hears at 14.5, half a second after the second group's seven
    // seconds are over.
    EXPECT_NEAR(stage.child.until("host IDFinish"), 7, 0.02);
    EXPECT_TRUE(stage["Replay"].isShown());
}

TEST(WinBonus, LandsAPrizeEverySecondAndThenTellsTheHost) {
    Stage stage(
        R"({name: Bonus, AudioChannel: {}, Brige: {}, WinBonus: {items: [Bonus/*], audio: ., clips: ["sfx:coin"]},
        children: [{for: i in range(4), name: Item$i, children: [
            {name: Burst, Particles: {playOnShow: false}}, {name: Prize, at: [5, 5]}]}]})");
    stage.at(2);
    EXPECT_EQ(stage.child.countOf("sound coin"), 2);
    EXPECT_THAT(stage.placeOf("Item1/Prize"), IsAt(5, 5));
    EXPECT_TRUE(stage.child.get<Particles>("Item1/Burst").isPlaying());
    // Prizes whose turn has not come wait far off at this place. The single clip in the list
    // serves every landing so far.
    EXPECT_THAT(stage.placeOf("Item2/Prize"), IsAt(1900, -900));
    EXPECT_NEAR(stage.child.until("host IDFinish"), 3, 0.02);
}

TEST(WinPanel, StarsAndEggsFlyInAndOnlyABridgeBringsTheReplayButton) {
    for (const bool hasBridge : {true, false}) {
        Stage stage(concat("{name: Win, ", hasBridge ? "Brige: {}, " : "", R"(
            sprite.win: {stars: [A, B, C], eggs: [Egg], replay: Replay}, children: [
                {name: A, at: [-80, 0]}, {name: B, Particles: {playOnShow: false}}, {name: C}, {name: Egg}, {name: Replay, hidden: true}]})"));
        EventLog events;
        // Steps fall on whole seconds here, so each is checked 0.05 before and then on time. A
        // starts from the world position (0, 4) and ends at its authored place.
        stage.at(1.95F);
        EXPECT_EQ(stage.shownIn("Win"), "");
        stage.at(2);
        EXPECT_THAT(events.take(), ElementsAre("5 star", "5 black"));
        EXPECT_THAT(stage["A"].position(), IsAt(0, 4));
        stage.at(4.95F);
        EXPECT_THAT(stage.placeOf("A"), IsAt(-80, 0));
        EXPECT_EQ(stage.shownIn("Win"), "A B Egg");
        EXPECT_TRUE(stage.find<Particles>().isPlaying());
        EXPECT_THAT(stage.child.hostCalls(), IsEmpty());
        stage.at(5);
        // Without a Brige there is no call and no replay button, but the stars and the egg must
        // all appear just the same.
        EXPECT_EQ(stage.child.hostCalls().size(), hasBridge ? 1U : 0U);
        stage.at(6);
        EXPECT_EQ(stage.shownIn("Win"), hasBridge ? "A B C Egg Replay" : "A B C Egg");
    }
}

TEST(GameOverPanel, AsksForItsSoundAndTurnsItsCircleClockwise) {
    Stage stage("{name: Over, hidden: true, sprite.GameOver: {}, sprite.Cricle: {}}");
    EventLog events;
    stage["Over"].show();
    stage.at(7.5F);
    EXPECT_THAT(events.take(), ElementsAre("5 black"));
    // Compared as an angle because -270 and 90 are the same direction. Turning the other way at
    // the same speed would give 270, half a turn off, and fail.
    EXPECT_NEAR(angleBetween(-270, stage["Over"].localRotation().z), 0, 2);
}

// The fields come first and must not end in a comma, because the text that follows begins with
// one. The parts start at scale 0, so a part that has not popped yet can be told by its scale.
std::string fishPanel(std::string_view catchFields) {
    return concat("{name: Panel, GameOverController: {", catchFields, R"(, Khung: Frame, textComplete: Title,
            VongTronXoay: Rays, SaoGiua: Middle, SaoTrai: Left, SaoPhai: Right, Lulo: Lulo, Dia: Plate}},
        {name: Fish, Skeleton: {states: {cado: {}, cagrey: {}, cavang: {}}}}, {name: Rays},
        {for: "part in ['Frame', 'Title', 'Plate', 'Middle', 'Left', 'Right']", name: $part, at: [10, -50], scale: 0,
         Image: {}},
        {name: Lulo, hidden: true},
        {name: Replay, size: [99, 99], Image: {}, Button: {onTap: [{target: Panel, call: RePlayGame}]}})");
}

TEST(GameOverController, PopsItsPartsInTurnAndReplays) {
    Stage stage(fishPanel("SelectFish: 1, FISH: Fish"));
    EXPECT_EQ(stage.find<Skeleton>().animation(), "cagrey");
    stage.at(0.95F);
    // Parts grow past their full size and then settle: Frame is at 1.2 here and Plate reaches 1.35
    // shortly after, while Middle has not begun. By 1.8 all six are exactly 1.
    EXPECT_NEAR(stage.scaleOf("Frame"), 1.2, 0.01);
    EXPECT_EQ(stage.scaleOf("Middle"), 0);
    stage.at(1.05F);
    EXPECT_NEAR(stage.scaleOf("Plate"), 1.35, 0.01);
    EXPECT_FALSE(stage["Lulo"].isShown());
    stage.at(1.8F);
    for (const char* part : {"Frame", "Title", "Plate", "Middle", "Left", "Right"}) {
        EXPECT_EQ(stage.scaleOf(part), 1) << part;
    }
    // Left and Right end 130 to either side of the common start at x = 10, and 126 above it.
    EXPECT_THAT(stage.placeOf("Left"), IsAt(-120, 76));
    EXPECT_THAT(stage.placeOf("Right"), IsAt(140, 76));
    EXPECT_THAT(stage.placeOf("Lulo"), IsAt(-251, 149));
    EXPECT_NEAR(stage["Rays"].localRotation().z, 160, 4);

    stage.child.tap("Replay");
    stage.child.until("scene Fixture", 1);
}

// No FISH is given, so the plate carries the picture. 7 is beyond the three eggs listed and falls
// to the last one, egg-gold.
TEST(GameOverController, WithoutAFishThePlateShowsAnEggAndAnUnknownFishIsYellow) {
    Stage stage(
        fishPanel("SelectFish: 7, arrTrung: [art/ui/egg-plain.svg, art/ui/egg-silver.svg, art/ui/egg-gold.svg]"));
    EXPECT_EQ(stage.find<GameOverController>().Dia->picture.name(), "egg-gold");
}

} // namespace
} // namespace lessons
