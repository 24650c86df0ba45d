/*
 * Plays three games of six levels through to their endings, and checks the progress bar and mute
 * button shared by scene games. In each level the tests ask the game for its right and wrong
 * places, tap a right one and then tap again while the game is still busy. Such extra taps must
 * cost no life and skip no level, which the level index at the top of each loop and the lives at
 * the end bring to light. Delays are measured from the answer to the next question or scene.
 */
#include "minigames/scenegames/SceneGamePlay.h"
#include "minigames/scenegames/colourchoice/CS3Controller.h"
#include "minigames/scenegames/hook/GameDaoSoController.h"
#include "minigames/scenegames/picturechoice/GameClickSelect.h"

namespace lessons {
namespace {

using com::zqk::GameClickSelect::GameClickSelect;
using com::zqk::GameDaoSo::GameDaoSoController;
using testing::ElementsAre;

constexpr int kLevels = 6;

TEST(SceneGames, RightAnswersFillTheBarByHalvesAndASeventhChangesNothing) {
    Playtest child("gamespremn_PaintBox");
    auto& game = child.find<CS3Controller>();
    game.ChangeProgress();
    child.wait(0.2F);
    // These two come while the first step is still filling the bar, and neither may be lost.
    game.ChangeProgress();
    game.ChangeProgress();
    child.wait(0.6F);
    // A right answer is worth half a part, so three fill the first part and half of the second.
    // Six fill all three parts, and the seventh finds no room.
    EXPECT_THAT(barOf(game), ElementsAre(1, 0.5F, 0));
    for (int answer = 4; answer <= 7; ++answer) {
        game.ChangeProgress();
        child.wait(0.6F);
    }
    EXPECT_THAT(barOf(game), ElementsAre(1, 1, 1));
    EXPECT_EQ(game.checkProgress, 4);
}

TEST(SceneGames, MutingHoldsInTheNextGameUntilItsButtonIsTapped) {
    Playtest child("gamespremn_PaintBox");
    child.tap("Mute");
    EXPECT_TRUE(child.sees("Muted"));
    child.launch("gamespre_Animals");
    EXPECT_EQ(sound::volume(), 1) << "a lesson has no button that could end the silence";
    child.launch("gamespremn_DinnerTime");
    // The silence was suspended for the lesson, not forgotten, so it is back in the next game that
    // has the button.
    EXPECT_EQ(sound::volume(), 0);
    EXPECT_TRUE(child.sees("Muted"));
    child.tap("Mute");
    EXPECT_EQ(sound::volume(), 1);
    EXPECT_FALSE(child.sees("Muted"));
}

TEST(PictureChoice, IsPlayedToItsEndAndEachPictureAnswersOnce) {
    Playtest child("gamespremn_Riddles");
    auto& game = child.find<GameClickSelect>();
    const auto picture = [&](bool right, int nth = 0) {
        // The place is worked out afresh on each call, since the right picture can stand somewhere
        // else in the next level.
        return Ref(game.itemTranform->child(placesOf(game, right)[nth]));
    };
    child.tap("start");
    const float started = child.now();
    child.tryTap("start");
    child.until("sound guide");
    EXPECT_NEAR(child.now() - started, 2.167, kSlack);

    child.tap(picture(false));
    // A second tap on the same wrong picture costs nothing, so 2 lives are left and not 1.
    child.tap(picture(false));
    EXPECT_EQ(child.textOf("Lives"), "2");
    child.tap("help");
    EXPECT_EQ(child.countOf("sound guide"), 2);

    for (int level = 0; level < kLevels; ++level) {
        ASSERT_EQ(game.indexLV, level);
        EXPECT_EQ(game.itemTranform->childCount(), 3);
        child.tap(picture(true));
        const float answered = child.now();
        child.tap(picture(true));
        child.tap(picture(false, 1));
        // After the last level no new question appears, so there is nothing to wait for here.
        if (level + 1 < kLevels) {
            child.until("text Canvas/Question/Label");
            EXPECT_NEAR(child.now() - answered, 1.65, kSlack);
            child.frames(2);
        }
    }
    expectFinishedQuietly(child, game);
    EXPECT_EQ(child.textOf("Lives"), "2");
    // One between each two levels, which makes five for six levels.
    EXPECT_EQ(child.countOf("sound whoosh"), kLevels - 1);
}

TEST(ColourChoice, IsPlayedToTheClosingSceneAndTapsDuringPraiseSkipNoLevel) {
    Playtest child("gamespremn_PaintBox");
    auto& game = child.find<CS3Controller>();
    child.tap(game.item[placesOf(game, false)[0]]);
    child.tap("Drawing");
    child.tap("Drawing");
    EXPECT_EQ(child.textOf("Lives"), "1");

    for (int level = 0; level < kLevels; ++level) {
        ASSERT_EQ(game.indexLV, level);
        // In level 0 the wrong colour tapped above is still chosen. Later levels must start with
        // none, shown by -1.
        EXPECT_EQ(game.idMau == -1, level > 0);
        const Ref<Node> swatch = game.item[placesOf(game, true)[0]];
        EXPECT_EQ(game.textQues->color, swatch->get<Image>()->color);
        child.tap(swatch);
        child.tap("Drawing");
        const float answered = child.now();
        child.tap("Coloured");
        // The last level leads to the closing scene in place of a new question, after the same
        // delay.
        child.until(level + 1 < kLevels ? "text Canvas/Question/Label" : "scene CS4");
        EXPECT_NEAR(child.now() - answered, 2.35, kSlack);
    }
    child.wait(1);
    EXPECT_TRUE(child.seesText("What lovely colours!"));
    EXPECT_EQ(child.countOf("sound yes"), kLevels);
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

TEST(ColourChoice, LivesStopAtZeroAndThePictureEndsUpright) {
    Playtest child("gamespremn_PaintBox");
    for (int miss = 0; miss < 5; ++miss) {
        child.tap("Drawing");
    }
    child.wait(1);
    EXPECT_EQ(child.textOf("Lives"), "0");
    // The shakes of quick misses overlap. If one of them took a tilted picture as its starting
    // point, the drawing would stay crooked.
    EXPECT_NEAR(child.node("Drawing").localRotation().z, 0, 0.01);
}

TEST(SwingingHook, IsPlayedThroughItsLastLevelAndStopsThere) {
    Playtest child("gamespremn_GoneFishing");
    auto& game = child.find<GameDaoSoController>();
    child.tap(game.Item[placesOf(game, false)[0]]);
    EXPECT_EQ(child.textOf("Lives"), "2");

    for (int level = 0; level < kLevels; ++level) {
        ASSERT_EQ(game.indexLV, level);
        const List<int> right = placesOf(game, true);
        for (int caught = 0; caught < 3; ++caught) {
            child.tap(game.Item[right[caught]]);
            // The hook is on its way to the toy tapped first. This tap and the wrong one after it
            // must be ignored, so the count goes up by one and no life is lost.
            child.tap(game.Item[right[2]]);
            child.tap(game.Item[placesOf(game, false)[0]]);
            child.until([&] { return game.isPlaying; }, 1.3F);
            EXPECT_EQ(game.soCauDung, caught + 1);
            EXPECT_TRUE(child.sees(concat("Catch", caught)));
            // The line must end where the hook is, or the two would come apart on the screen.
            EXPECT_EQ(game.DayCau->points[1], game.LuoiCau->localPosition());
        }
        const float filled = child.now();
        // The level is already won, so this wrong tap must not cost a life; the lives are still 2
        // at the end.
        child.tap(game.Item[placesOf(game, false)[0]]);
        child.until([&] { return game.indexLV > level; });
        EXPECT_NEAR(child.now() - filled, 5.15, kSlack);
        EXPECT_FALSE(child.sees("Catch0"));
    }
    expectFinishedQuietly(child, game);
    EXPECT_EQ(child.textOf("Lives"), "2");
    EXPECT_EQ(child.countOf("sound Catch three toys!"), 4);
}

TEST(SwingingHook, TheLastLifeStopsTheHookButTheChildMayFishOn) {
    Playtest child("gamespremn_GoneFishing");
    auto& game = child.find<GameDaoSoController>();
    for (int miss = 0; miss < 4; ++miss) {
        // Checked before each tap: the hook swings after none, one and two misses and stands still
        // after the third. The fourth miss leaves the lives at 0.
        EXPECT_EQ(tween::isTweening(game.LuoiCau), miss < 3);
        child.tap(game.Item[placesOf(game, false)[0]]);
    }
    EXPECT_EQ(child.textOf("Lives"), "0");
    // A right toy can still be caught with no lives left, even though the hook no longer swings.
    child.tap(game.Item[placesOf(game, true)[0]]);
    child.wait(1.5F);
    EXPECT_TRUE(child.sees("Catch0"));
}

} // namespace
} // namespace lessons
