/*
 * Plays the adjective lesson through a simulated child and checks what it shows, plays and reports
 * to the host, and at what time. The helpers open the game, drop a word and wait for a screen's
 * sentence; the moment a drop ends is the zero from which later events are timed. One full run
 * covers the right answers, shorter runs cover drops that come too early, too late or on the wrong
 * word, and the last two tests cover the start scene and two small components in a fixture. The
 * screen counter is read straight from the game class, so it shows whether a drop was counted even
 * when nothing on screen changed.
 */
#include "lessons/starters1/Starters01_10/DragButton.h"
#include "lessons/starters1/Starters01_10/MainGame.h"
#include "lessons/starters1/Starters01_10/companions.h"
#include "support/Playtest.h"

namespace lessons::starters01_10 {
namespace {

constexpr const char* kId = "gamesst1_Adjectives";
constexpr float kFrames = 0.1F;
// The index is the screen number and pairs with kHeads: word 2 completes head 2 as "Tom is slow.".
// The order must therefore match the lesson's own order of screens.
const std::vector<std::string> kWords = {"Weak", "Strong", "Slow", "Fast", "Dirty", "Clean", "Good", "Bad"};
const std::vector<std::string> kHeads = {
    "John is",     "Bob is",    "Tom is", "Brad is", "My little brother is", "My litte sister is",
    "The girl is", "The boy is"};

// Returns as soon as the word buttons are up. A test that depends on the sentence has to call
// awaitScreen as well.
void openGame(Playtest& child) {
    child.until([&] { return child.sees("start"); });
    child.tap("start");
    child.until([&] { return child.sees("Buttons"); });
}

/// Drops the word on the target; returns when the drop has ended.
float drop(Playtest& child, const std::string& word) {
    child.drag("Buttons/" + word, "Target");
    return child.now();
}

/// Waits for the sentence to become the head of that screen with eight dots.
void awaitScreen(Playtest& child, int screen) {
    // The match is exact, so the longer row of dots that follows a wrong word does not pass for a
    // fresh screen.
    child.until([&] { return child.textOf("Sentence/Label") == kHeads[screen] + "........"; });
}

TEST(Starters01_10, EightRightDropsFinishTheSentencesWithAResultViewAfterEachPairAndTheHostIsToldOnce) {
    Playtest child(kId);
    openGame(child);
    for (int screen = 0; screen < 8; ++screen) {
        awaitScreen(child, screen);
        EXPECT_TRUE(child.sees(concat("Pictures/Picture", screen)));
        if (screen == 0) {
            // A wrong word is judged half a second after its drop, and is home again at full size 5 s after it.
            // A word dropped off the target drifts home in 2 s and is not judged.
            const Node& weak = child.node("Buttons/Weak");
            // A copy, because the node reference follows the word as it moves.
            const Vec3 weakHome = weak.position();
            child.drag("Buttons/Weak", "Picture0");
            // Just over the 2 s drift, so the word is at rest when its place is compared.
            child.wait(2.1F);
            EXPECT_NEAR(distance(weak.position(), weakHome), 0, 1);
            EXPECT_EQ(child.countOf("sound yes") + child.countOf("sound no"), 0);

            const Node& strong = child.node("Buttons/Strong");
            const Vec3 home = strong.position();
            const float dropped = drop(child, "Strong");
            // The wait starts right at the drop, so the time it returns is the delay of the
            // verdict. The next wait starts at the verdict: the face is gone 0.5 + 1.25 = 1.75 s
            // after the drop.
            EXPECT_NEAR(child.until("sound no"), 0.5, kFrames);
            EXPECT_NEAR(child.until([&] { return !child.sees("Face"); }), 1.25F, kFrames) << "the face goes";
            child.until("text Canvas/Sentence/Label John is............");
            EXPECT_NEAR(child.now() - dropped, 3, kFrames) << "the dots grow once it has shrunk away";
            // Brings the clock to about 3 + 2.1 = 5.1 s after the drop, just past the 5 s the word
            // needs to get home.
            child.wait(2.1F);
            EXPECT_NEAR(distance(strong.position(), home), 0, 1);
            EXPECT_EQ(strong.localScale(), Vec3(1, 1, 1));
            EXPECT_EQ(MainGame::NScreenStep, 0);
        }
        // Taken before the drop, so that a screen without a result view can be shown to add none
        // to those of earlier pairs.
        const int results = child.countOf("sound result");
        const float dropped = drop(child, kWords[screen]);
        EXPECT_NEAR(child.until("sound yes"), 0.5, kFrames);
        const std::string sentence = kHeads[screen] + " " + lowerCase(kWords[screen]) + ".";
        child.until("text Canvas/Sentence/Label " + sentence);
        EXPECT_NEAR(child.now() - dropped, 1, kFrames);
        child.until(concat("sound sentence", screen));
        EXPECT_NEAR(child.now() - dropped, 3.5F, kFrames);
        // Screens count from 0, so 1, 3, 5 and 7 close a pair. Screen 3 plays result2 and then
        // result3, 2.5 s apart, over the view Result1.
        if (screen % 2 == 1) {
            child.until(concat("sound result", screen - 1));
            EXPECT_NEAR(child.now() - dropped, 4.75F, kFrames) << "a result view after every second screen";
            EXPECT_TRUE(child.sees(concat("Results/Result", screen / 2)));
            EXPECT_FALSE(child.sees("Buttons"));
            child.until(concat("sound result", screen));
            EXPECT_NEAR(child.now() - dropped, 7.25F, kFrames);
        } else {
            // The next sentence comes up at 4.75 s, the same moment at which a result view would
            // have opened.
            awaitScreen(child, screen + 1);
            EXPECT_NEAR(child.now() - dropped, 4.75F, kFrames);
            EXPECT_EQ(child.countOf("sound result"), results) << "no result view after an odd screen";
        }
        if (screen == 7) {
            child.until("scene Starters01_08_finish");
            // That is 1.25 s after the second result sound of the last pair.
            EXPECT_NEAR(child.now() - dropped, 8.5F, kFrames);
        }
    }
    const float finish = child.now();
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - finish, 13, kFrames) << "a second after the fourth picture begins to grow";
    // Leaves time for a second report to turn up before the calls are counted.
    child.wait(10);
    EXPECT_EQ(child.hostCalls().size(), 1U);
    // Each picture has grown to 1.1, but the last only to its own size.
    for (int pair = 0; pair < 4; ++pair) {
        EXPECT_NEAR(child.node(concat("Pairs/Pair", pair)).localScale().x, pair < 3 ? 1.1F : 1, 0.01F);
    }
    child.tap("replay");
    child.until("scene Starters01_08_Start");
}

TEST(Starters01_10, DropsAfterTheRightOneWaitForTheNextScreenAndALeftGameLeavesNoLock) {
    Playtest child(kId);
    openGame(child);
    drop(child, "Weak");
    // Past the verdict at 0.5 s but well before the next screen at 4.75 s, so both drops below
    // fall while the right answer is being played out.
    child.wait(0.6F);
    // The same word again while it is judged, and another one: neither counts.
    drop(child, "Weak");
    drop(child, "Fast");
    awaitScreen(child, 1);
    // Longer than the 5 s a wrong word takes to be judged and sent home, so a late effect of the
    // ignored drops would show in the checks below.
    child.wait(6);
    EXPECT_EQ(MainGame::NScreenStep, 1) << "one right drop, one screen";
    EXPECT_EQ(child.countOf("sound yes"), 1);
    EXPECT_EQ(child.countOf("sound no"), 0);
    EXPECT_EQ(child.textOf("Sentence/Label"), "Bob is........");

    // A right drop, then the game is left before its next screen: the next game judges drops again.
    drop(child, "Strong");
    // Leaves before the 0.5 s verdict on the drop is due, the moment at which a lock on further
    // drops could outlive the scene.
    child.tap("home");
    child.until("scene Starters01_08_Start");
    openGame(child);
    awaitScreen(child, 0);
    drop(child, "Weak");
    EXPECT_NEAR(child.until("sound yes"), 0.5, kFrames);
}

TEST(Starters01_10, AWrongWordThatGoesHomeLateLeavesTheSentenceThatARightOneFinished) {
    Playtest child(kId);
    openGame(child);
    drop(child, "Strong");
    // With the wrong drop at 0 s and the right one at about 1 s, the finished sentence is up at
    // about 2 s, the dots would return at 3 s, and sentence0 plays at about 4.5 s. Waiting for
    // that sound puts the checks after the critical moment.
    child.wait(1);
    drop(child, "Weak");
    // The wrong word would put the dots back 3 s after its drop, while the right sentence is up.
    child.until("sound sentence0");
    EXPECT_EQ(child.textOf("Sentence/Label"), "John is weak.");
    EXPECT_EQ(child.countOf("text Canvas/Sentence/Label John is............"), 0);
    awaitScreen(child, 1);
}

TEST(Starters01_10, ALateDropOnTheLastScreenChangesNothing) {
    Playtest child(kId);
    openGame(child);
    for (int screen = 0; screen < 8; ++screen) {
        awaitScreen(child, screen);
        drop(child, kWords[screen]);
        if (screen == 7) {
            // The right sentence has been up since 1 s. The two drops are 0.6 s apart, so a
            // verdict on the first would already have fallen when the second arrives.
            child.wait(1.2F);
            drop(child, "Good");
            child.wait(0.6F);
            drop(child, "Bad");
        }
    }
    child.until("scene Starters01_08_finish");
    // One past the last index: the eighth right drop was counted and the two late ones were not.
    EXPECT_EQ(MainGame::NScreenStep, 8);
    // Outlasts the 13 s between the finish scene and the report to the host, so a second finish or
    // report would be seen.
    child.wait(20);
    EXPECT_EQ(child.countOf("scene Starters01_08_finish"), 1);
    EXPECT_EQ(child.hostCalls().size(), 1U);
}

TEST(Starters01_10, TheStartSceneSwitchesItsTwoChannelsAndItsDecorationsMove) {
    Playtest child(kId);
    child.until([&] { return child.sees("start"); });
    const auto& voice = child.get<AudioChannel>("Voice");
    const auto& tune = child.get<AudioChannel>("Tune");
    // The button pairs do not map one to one onto the channels: this tap mutes the voice and
    // leaves the tune, while the single tap on bgoff further down frees both.
    child.tap("allon");
    EXPECT_TRUE(voice.muted);
    EXPECT_FALSE(tune.muted);
    EXPECT_TRUE(child.sees("alloff"));
    child.tap("alloff");
    child.tap("bgon");
    EXPECT_TRUE(voice.muted);
    EXPECT_TRUE(tune.muted);
    child.tap("bgoff");
    EXPECT_FALSE(voice.muted || tune.muted);

    // The first cloud drifts 100 a second from -700 and starts again once it reaches 800.
    const Node& cloud = child.node("Clouds").child(0);
    const float x = cloud.localPosition().x;
    child.wait(1);
    EXPECT_NEAR(cloud.localPosition().x - x, 100, 3);
    // The cloud moves to the right, so it can be left of its sampled place only after starting
    // again. The whole way from -700 to 800 takes 15 s, which fits in the 20 given here.
    child.until([&] { return cloud.localPosition().x < x; }, 20);
    EXPECT_NEAR(cloud.localPosition().x, -700, 3);
}

TEST(Starters01_10, EachSlowWalkGoesWhereItsKindSays) {
    // The four walkers differ only in typeMove and begin at the same point, so the start read from
    // Walker1 serves for the others too.
    auto child = Playtest::fixture(R"(
- use: theme/canvas
  children:
    - {for: kind in range(4), name: Walker$kind, at: [0, 100], size: [10, 10], BrigeTween.Starters01_10.TweenBabySlow: {typeMove: $kind}}
    - name: Marks
      Starters01_10.CheckYesNo: {OYes: Marks/Yes, ONo: Marks/No}
      children: [{name: Yes, size: [10, 10]}, {name: No, size: [10, 10]}]
)");
    const Vec3 start = child.node("Walker1").position();
    child.wait(4.9F);
    EXPECT_EQ(child.node("Walker1").position(), start) << "the second kind waits 5 s";
    // Makes 10.2 s in all. By then the second and third kinds stand at their ends and are compared
    // with a point; the first and fourth are still under way and are held to a range.
    child.wait(5.3F);
    EXPECT_NEAR(distance(child.node("Walker1").position(), Vec3(200, -50, 0)), 0, 1);
    EXPECT_NEAR(distance(child.node("Walker2").position(), Vec3(-300, -300, 0)), 0, 1);
    const Vec3 fourth = child.node("Walker3").position();
    EXPECT_NEAR(fourth.y, start.y, 1) << "the fourth keeps its height";
    EXPECT_TRUE(fourth.x < start.x && fourth.x > -300) << "and is on its second walk of five";
    const Vec3 first = child.node("Walker0").position();
    EXPECT_TRUE(first.x < start.x && first.x > -600 && first.y < start.y && first.y > -50);

    // Both marks begin hidden. Each check shows one and hides the other, so a change of verdict
    // needs no deActive in between.
    auto& marks = child.get<CheckYesNo>("Marks");
    EXPECT_FALSE(child.node("Yes").isShown() || child.node("No").isShown());
    marks.checkTrue();
    EXPECT_TRUE(child.node("Yes").isShown() && !child.node("No").isShown());
    marks.checkFalse();
    EXPECT_TRUE(!child.node("Yes").isShown() && child.node("No").isShown());
    marks.deActive();
    EXPECT_FALSE(child.node("Yes").isShown() || child.node("No").isShown());
}

} // namespace
} // namespace lessons::starters01_10
