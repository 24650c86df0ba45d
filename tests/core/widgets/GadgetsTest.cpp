/*
 * Checks small game widgets from the outside: each test builds a Stage from a text that describes
 * nodes, calls a widget and compares what is shown, where it stands, or its scale, alpha or state.
 * Time passes when the test moves the stage's clock, and stage.at names a moment counted from the
 * start or from the last restartClock. What countTriggers and record return is a reference taken
 * before the action and read after it, because it goes on collecting.
 */
#include "core/events/LearnEvent.h"
#include "core/widgets/hearts.h"
#include "core/widgets/pictureViews.h"
#include "core/widgets/shooting.h"
#include "core/widgets/wordAids.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;

TEST(HeartRow, EachKindEndsTheGameOnItsOwnMissAndInItsOwnWay) {
    struct Kind {
        const char* type;
        // The argument of brokenHeart that ends the game. In a row of three, 2 is the index of the
        // last heart and 3 is one past it.
        int fatalIndex;
        float seconds;
        bool tellsTheLesson;
        float shrinks; ///< A heart's way to nothing.
    };
    for (const Kind& kind : {Kind{"heartDie", 2, 2, false, 0.6F}, Kind{"heartDeal", 3, 2.5F, true, 0.6F},
                             Kind{"ControlHeart", 3, 2.5F, true, 0.5F}}) {
        SCOPED_TRACE(kind.type);
        Stage stage(concat("{name: Control, ", kind.type, ": {hearts: [H0, H1, H2], gameOver: GameOver}},",
                           "{name: H0}, {name: H1}, {name: H2}, {name: GameOver}"));
        const int& triggered = stage.countTriggers("gameover");
        const auto& sounds = stage.record(LearnEvent::SOUNDEFFECT);
        // The misses begin at -1, which is the index of no heart and must not end the game. With a
        // fatalIndex of 2 the loop then breaks H0 and H1.
        for (int miss = -1; miss < kind.fatalIndex; ++miss) {
            stage.restartClock();
            stage.find<HeartRow>().brokenHeart(miss);
            if (miss == 0) {
                stage.at(kind.shrinks - 0.05F);
                EXPECT_NE(stage.scaleOf("H0"), 0);
                stage.at(kind.shrinks + 0.01F);
                EXPECT_EQ(stage.scaleOf("H0"), 0);
            }
        }
        // The clock starts again so that the fatal miss falls on second 5. For heartDie the screen
        // must still be hidden at 6.95 and shown at 7.05.
        stage.restartClock();
        stage.at(5);
        stage.find<HeartRow>().brokenHeart(kind.fatalIndex);

        stage.at(5 + kind.seconds - 0.05F);
        // The fatal miss shrinks no further heart: heartDie leaves H2 at full scale, while the
        // other two kinds have used up all three hearts before it.
        for (int heart = 0; heart < 3; ++heart) {
            EXPECT_EQ(stage.scaleOf(concat("H", heart)), heart < kind.fatalIndex ? 0 : 1);
        }
        EXPECT_FALSE(stage["GameOver"].isShown());
        stage.at(5 + kind.seconds + 0.05F);
        EXPECT_TRUE(stage["GameOver"].isShown());
        // The two ways of ending exclude each other: either the lesson gets one trigger and no
        // sound is played, or the sound is played and the trigger stays at 0.
        EXPECT_EQ(triggered, kind.tellsTheLesson ? 1 : 0);
        EXPECT_EQ(join(sounds, " "), kind.tellsTheLesson ? "" : "gameover");
    }
}

constexpr const char* kPictures = R"(
    {name: Pictures, viewScreen: {}, sceneView: {scenes: [A, B]}, controlViewScreen: {line: [B/Line0]}, children: [
        {name: A, controlViewScreen: {line: [A/Line0]}, children: [{name: Line0, Image: {}, TweenLine: {line: .}}]},
        {name: B, @figure, controlViewScreen: {line: [Line0, Line1]}, Effects.SceneMove: {images: [Right, Wrong]},
         children: [{name: Line0, Image: {}, TweenLine: {line: .}}, {name: Line1, Image: {}, TweenLine: {line: .}},
                    {name: Right, Image: {}}, {name: Wrong, Image: {}}]}]})";

TEST(PictureViews, OneShowsItsPictureAtOnceAndTheOtherAfterAPause) {
    Stage stage(kPictures);
    // Showing B first proves that the second call also hides the picture that was there before.
    stage.find<sceneView>().Play(1);
    stage.find<sceneView>().Play(0);
    EXPECT_EQ(stage.shownIn("Pictures"), "A");

    stage.find<viewScreen>().PlaySetArrow(1, stage["Pictures"].children(), false);
    // A has to go at once and B has to come about 1.5 seconds later, so the screen is empty in
    // between.
    stage.at(1.45F);
    EXPECT_EQ(stage.shownIn("Pictures"), "");
    stage.at(1.55F);
    EXPECT_EQ(stage.shownIn("Pictures"), "B");
    // The false that was passed above leaves Wrong on show and hides Right; the lines are not
    // touched.
    EXPECT_EQ(stage.shownIn("B"), "Line0 Line1 Wrong");
}

TEST(PictureViews, APictureAppearsWithOnlyTheChosenLineBlinking) {
    Stage stage(kPictures);
    auto& view = stage.find<viewScreen>();
    view.Play(0, {stage["B"]}, 1);
    stage.at(2);
    EXPECT_EQ(stage.shownIn("B"), "Line1 Right Wrong");
    // The blink is caught halfway at second 2, and by 4.6 the line must be fully opaque again.
    EXPECT_NEAR(stage.alphaOf("Line1"), 0.5, 0.02);
    stage.at(4.6F);
    EXPECT_EQ(stage.alphaOf("Line1"), 1);

    view.stopLine();
    EXPECT_EQ(stage.shownIn("B"), "Right Wrong");
    // stopLine has hidden the blinking line, so Line0 is here on its own account and Line1 must
    // not come back with it.
    view.PlayEnd(0);
    EXPECT_EQ(stage.shownIn("B"), "Line0 Right Wrong");
}

TEST(Shooting, TheTargetBurnsAMomentAfterTheShooterAims) {
    Stage stage(R"({name: Control, shootArrow: {}, ControlTarget: {statics: [A, B]}}, {name: Archer, @figure},
                   {name: Targets, children: [{name: A}, {name: B, at: [30, 40], @figure, Image: {}}]})");
    const auto& sounds = stage.record(LearnEvent::SOUNDEFFECT);
    auto& shooter = stage.find<shootArrow>();
    // ControlTarget hides its targets before any call, and each PlayGame below shows one of them
    // in place of the last.
    EXPECT_EQ(stage.shownIn("Targets"), "");
    stage.find<ControlTarget>().PlayGame(0);
    stage.find<ControlTarget>().PlayGame(1);
    EXPECT_EQ(stage.shownIn("Targets"), "B");

    // B holds the one Image of this scene, so the place that begin notes down must be B's, 30 and
    // 40.
    shooter.begin(stage["Archer"], {stage.find<Image>()});
    EXPECT_THAT(shooter.vectorBegin, ElementsAre(IsAt(30, 40)));
    shooter.PlayGame(stage["B"]);
    // The shot was called at second 0, and the fire has to start between 0.7 and 0.8.
    stage.at(0.7F);
    EXPECT_EQ(stage.stateOf("B"), "none");
    stage.at(0.8F);
    EXPECT_EQ(stage.stateOf("B"), "Fire");
    shooter.PlayNo();
    EXPECT_EQ(stage.stateOf("Archer"), "no");
    shooter.PlayYes();
    shooter.HideShoot();

    // With type 1 the same call must leave the target unburnt even at second 5. The recorded
    // sounds span both shots, so a single gun also shows that this one is silent.
    shooter.type = 1;
    shooter.PlayGame(stage["B"]);
    stage.at(5);
    EXPECT_EQ(stage.stateOf("Archer") + stage.stateOf("B"), "yesnone");
    EXPECT_THAT(sounds, ElementsAre("gun"));
}

TEST(FrequencyGamePlay, LightsAMarkForEachWordBeforeTheChosenOne) {
    Stage stage(R"({name: Scale, FrequencyGamePlay: {moveItems: [a, b, c]},
                    children: [{name: a}, {name: b}, {name: c}]})");
    // The place of the word in the list is the number of marks: often stands at index 2 and lights
    // a and b, never at 0 lights none, always at 3 lights all three. One stage serves every word,
    // so each Play must also put out the marks of the one before.
    for (const auto& [word, lit] : {std::pair{"often", "a b"}, {"never", ""}, {"always", "a b c"}}) {
        stage.find<FrequencyGamePlay>().Play(word, {"never", "sometimes", "often", "always"});
        EXPECT_EQ(stage.shownIn("Scale"), "");
        stage.child.wait(0.25F);
        EXPECT_EQ(stage.shownIn("Scale"), lit);
    }
}

TEST(WordControl, MovesTheCatAndPulsesAWordUntilItIsStopped) {
    Stage stage(R"({name: Control, WordControl: {words: [This], pos: [This, Far], cat: Cat}},
                   {name: This, scale: 0.5}, {name: Far, at: [300, 20]}, {name: Cat})");
    auto& control = stage.find<WordControl>();
    // The index counts in pos and not in words, so 1 means Far although there is one word only.
    control.PosCat(1);
    EXPECT_THAT(stage.placeOf("Cat"), IsAt(300, 20));

    control.PlayWord(0);
    stage.at(0.1F);
    control.removeTween(0);
    // Stopping freezes the word at the size it has reached and does not return it to 0.5, hence
    // the exact comparison at second 3.
    const float stoppedAt = stage.scaleOf("This");
    EXPECT_GT(stoppedAt, 0.5F);
    stage.at(3);
    EXPECT_EQ(stage.scaleOf("This"), stoppedAt);
}

} // namespace
} // namespace lessons
