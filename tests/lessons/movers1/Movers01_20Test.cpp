/*
 * Plays the first balloon lesson end to end in simulated scenes and checks what a child sees and
 * hears, and at which second. `Child` starts the lesson in its listed order, so that `kSentences`,
 * `kAnswers` and the scene's `Fruit` nodes can share one turn index. Most checks take a moment
 * such as the question, the shot or the verdict, wait for an effect and compare the gap with an
 * expected sum of delays. The first test runs without a mistake, the next two make mistakes up to
 * the game over page, and the rest use small scenes of their own.
 */
#include "lessons/movers1/Movers01_20/Movers01_20.h"

#include "effects/balls/BalloonFly.h"
#include "lessons/BalloonWordPlay.h"
#include "lessons/Refusals.h"

namespace lessons::movers01_20 {
namespace {

using namespace balloonwords;
using testing::ElementsAre;

constexpr const char* kId = "gamemv1_Movers0120";
// The words in the order in which their balloons must be shot. Row i belongs to row i of
// `kAnswers`, which is what the line reads once the blanks are filled.
const std::vector<std::vector<std::string>> kSentences = {{"She", "is", "riding", "a", "bike"},
                                                          {"He", "can", "swim", "very", "fast"},
                                                          {"They", "are", "playing", "football"},
                                                          {"He", "is", "flying", "a", "kite"}};
const char* const kAnswers[] = {"She is riding a bike", "He can swim very fast", "They are playing football",
                                "He is flying a kite"};

class Child : public Playtest {
public:
    Child() : Playtest(kId) { startInOrder<Movers01_20>(*this); }

    /// Waits for the line of question `turn` and returns the moment that it was written.
    float awaitQuestion(int turn) {
        // Blanks alone do not mark a new question, because they also return after a wrong try,
        // together with the balloons. Sentences 0 and 1 both have five words, so their blank lines
        // are equal too; a caller must let the earlier sentence be judged right before it waits
        // for the next one.
        until([&] { return lineOf(*this) == blanks(kSentences[turn].size()) && balloonsInSight(*this) == 0; });
        return now();
    }
};

TEST(Movers01_20, EachRightSentenceIsReadBringsFruitToTheCartAndTheBoardReplaysThemAll) {
    Child child;
    const float started = child.now();
    // Counts the shots of the whole lesson, since `countOf` is never reset between turns. In the
    // first turn it becomes 1 with the first word and 5 after the other four, so the second turn
    // expects its first shot to be number 6.
    int shots = 0;
    for (int turn = 0; turn < 4; ++turn) {
        const auto& words = kSentences[turn];
        const float asked = child.awaitQuestion(turn);
        if (turn == 0) {
            EXPECT_NEAR(asked - started, 2.5, kFrames) << "half the TIMEDELAY of 5 s that the sample sets";
        }
        child.until([&] { return balloonsInSight(child) == static_cast<int>(words.size()); });
        EXPECT_NEAR(child.now() - asked, 3, kFrames) << "the balloons come TIMEPPLAY after the line";
        EXPECT_FALSE(child.sees("Marker"));

        // `pop` returns the moment of the shot. The tap on the second word falls while the first
        // is still in flight and must be ignored; its balloon has to remain, as `popAll` shoots it
        // further down.
        const float shot = pop(child, words[0]);
        child.tap(balloon(words[1]));
        EXPECT_EQ(child.countOf("sound gun"), ++shots) << "no second shot while one is in flight";
        shots += static_cast<int>(words.size()) - 1;
        EXPECT_NEAR(child.until("sound drop"), 0.3, kFrames);
        EXPECT_EQ(child.textOf("Flying"), words[0]);
        // The first word has replaced the first blank while the next blank still stands, for
        // example "She ___" and so on. This happens 0.8 s after the shot, the same delay that
        // later separates the last shot from the verdict.
        child.until([&] { return lineOf(child).starts_with(words[0] + " ___"); });
        EXPECT_NEAR(child.now() - shot, 0.8, kFrames);
        EXPECT_FALSE(child.canTap(balloon(words[0]))) << "a burst balloon is gone";

        const float last = popAll(child, {words.begin() + 1, words.end()});
        child.until("sound yes");
        EXPECT_NEAR(child.now() - last, 0.8, kFrames);
        EXPECT_EQ(lineOf(child), kAnswers[turn]);
        EXPECT_TRUE(child.sees("Marker"));
        EXPECT_EQ(balloonsInSight(child), 0);
        const float judged = child.now();
        // `until` returns the seconds that it waited, here counted from the verdict. The name of
        // the spoken sentence ends with a full stop, which the written answer does not have.
        EXPECT_NEAR(child.until(concat("sound ", kAnswers[turn], ".")), 1.5, kFrames);
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), kAnswers[turn]);
        EXPECT_EQ(stateOf(child, "Mark"), "yes");
        child.until([&] { return lineOf(child).empty(); });
        EXPECT_NEAR(child.now() - judged, 1.5 + 2, kFrames) << "TIMEDELAY - 3 s after the reading";
        EXPECT_NEAR(child.node(concat("Fruit/Fruit", turn)).position().x, child.node("Cart").position().x, 1)
            << "the turn's fruit is in the cart";
        if (turn < 3) {
            // The sum is 7.25 s from the verdict: 1.5 to the reading, 2 until the line is emptied,
            // and 3.75 until the next blanks. The top of the next pass waits for the same state,
            // which still holds, so its `asked` is practically this moment.
            EXPECT_NEAR(child.awaitQuestion(turn + 1) - judged, 1.5 + 2 + 2.5 + 1.25, kFrames);
            EXPECT_EQ(trimmed(child.textOf("Speech/Label")), "Pop the words in order!") << "not the last answer";
        }
    }
    child.until([&] { return child.sees("End"); });
    const Movers01_20& lesson = child.find<Movers01_20>();
    EXPECT_THAT(lesson._checkResult.checks, ElementsAre(true, true, true, true));
    EXPECT_THAT(boardSteps(child, 4), ElementsAre(std::pair{std::string(kAnswers[0]), "Finish0"},
                                                  std::pair{std::string(kAnswers[1]), "Finish1"},
                                                  std::pair{std::string(kAnswers[2]), "Finish2"},
                                                  std::pair{std::string(kAnswers[3]), "Finish3"}));
    child.until("host IDFinish", 60);
    // Waits on after the first report so that a second one would show up; `ElementsAre` accepts
    // exactly one entry.
    child.wait(5);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Movers01_20, AWrongOrderBringsTheBalloonsBackAndBreaksAHeartUntilGameOverWhilePlayGoesOn) {
    Child child;
    const auto& words = kSentences[0];
    child.awaitQuestion(0);
    for (int miss = 0; miss < 3; ++miss) {
        // The right words in the wrong order.
        const float last = popAll(child, {"is", "She", "riding", "a", "bike"});
        child.until("sound no");
        const float judged = child.now();
        EXPECT_NEAR(judged - last, 0.8, kFrames);
        EXPECT_EQ(lineOf(child), "is She riding a bike");
        // The mark's states differ in their capitals: "No" for a miss, "yes" for a right answer.
        child.until([&] { return stateOf(child, "Mark") == "No"; });
        EXPECT_NEAR(child.now() - judged, 0.5, kFrames);
        child.until([&] { return balloonsInSight(child) == 5; });
        EXPECT_NEAR(child.now() - judged, 0.5, kFrames) << "the same balloons come back";
        EXPECT_EQ(lineOf(child), blanks(5));
        // Looks at each balloon by name: all five words must be back and readable, not just five
        // balloons.
        for (const std::string& word : words) {
            EXPECT_TRUE(child.node(balloon(word) + "/Word").isShown()) << word;
        }
        if (miss < 2) {
            // Misses 0 and 1 each shrink the heart of their own number to nothing. The third miss
            // brings up the game over page instead, 2.5 s after its verdict.
            child.until([&] { return child.node(concat("Hearts/Heart", miss)).localScale().x < 0.01F; });
            EXPECT_FALSE(child.sees("GameOver"));
        } else {
            child.until([&] { return child.sees("GameOver"); });
            EXPECT_NEAR(child.now() - judged, 0.5 + 2, kFrames);
            EXPECT_TRUE(child.heard("gameover"));
            EXPECT_TRUE(child.sees("Hearts/Heart2")) << "the last heart itself stays";
        }
    }
    EXPECT_EQ(child.find<Movers01_20>()._countFail, 3);
    EXPECT_EQ(child.find<Movers01_20>()._checkResult.checks.count(), 1) << "the question was noted once, at its start";
    // The test takes the page away by hand. The balloons already came back after the third miss,
    // so the same question can still be solved.
    child.node("GameOver").hide();
    popAll(child, words);
    child.until("sound yes");
    child.awaitQuestion(1);
    // Four tries at question 0 left a single entry, and question 1 has not been noted yet at this
    // moment.
    EXPECT_THAT(child.find<Movers01_20>()._checkResult.contentsOne, ElementsAre(kAnswers[0]));
}

TEST(Movers01_20, PlayAgainOnTheGameOverPageReloadsTheLessonWithoutTellingTheHost) {
    Child child;
    child.awaitQuestion(0);
    for (int miss = 0; miss < 3; ++miss) {
        popAll(child, {"is", "She", "riding", "a", "bike"});
        child.until("sound no");
    }
    child.until([&] { return child.sees("GameOver"); });
    child.tap("GameOver/Appear/replay");
    child.until("scene Movers0120");
    child.until([&] { return child.canTap("start"); });
    EXPECT_TRUE(child.hostCalls().empty());
}

/// A sentence of one word, and one of two: fewer balloons than a field of balloons keeps places for.
TEST(Movers01_20, AOneWordSentenceHasOneBlankAndOneShotJudgesItAndItsWordDropsWithTheSixthSound) {
    // Two questions, of one and of two words. The slash in `contents` separates the balloons, so
    // "Good/morning" gives two, while `contentAnswer` holds the finished text. The test counts on
    // "Hello" coming first.
    auto child = Playtest::fixture(R"--(
use: theme/balloon-words
controller: Movers01_20
title: Short
settings: {ISNORANDOM: true}
clips:
  clipOne: [say:Hello., say:Good morning.]
  # "drop" is the bank's entry 6 in these lessons; entry 4 is another sound.
  clipEffect: [sfx:effect, sfx:yes, sfx:no, sfx:gun, sfx:boom, sfx:gameover, sfx:drop]
wordLists:
  contents: [Hello, Good/morning]
  contentAnswer: [Hello, Good morning]
  sceneFinishs: [Finishes/*]
end: {use: theme/scene-board, words: [cat, dog]}
)--");
    child.tap("start");
    child.until([&] { return balloonsInSight(child) == 1; });
    EXPECT_EQ(lineOf(child), " ___ ");
    // The list itself has shrunk to the one word; it is not merely that the other balloons are out
    // of sight.
    EXPECT_EQ(child.find<BalloonFly>().Balloons.count(), 1);
    pop(child, "Hello");
    child.until("sound drop");
    EXPECT_FALSE(child.heard("boom")) << "the flying word sounds the bank's entry 6";
    child.until("sound yes");
    EXPECT_EQ(lineOf(child), "Hello");
    child.until([&] { return balloonsInSight(child) == 2; });
    popAll(child, {"Good", "morning"});
    child.until("sound yes");
    child.until([&] { return child.sees("End"); });
}

/// Each scene lacks one thing without which the lesson would stand still.
TEST(Movers01_20, ASceneWithoutItsBalloonsFlyingWordOrPopupIsRefused) {
    // The braces of `DataEditorMore` stay open here, so that each case can add `control` or leave
    // it out. Every case lacks just one part, and the second argument names the complaint expected
    // for it.
    const std::string data = "DataEditorMore: {wordLists: {}, _soundManager: Sounds";
    const std::string balloons = "createBall: {ball: Popup, gameplay: Popup}";
    expectRefusal(data + ", control: Popup}, TextDrop: {}, Movers01_20: {}", "it needs a createBall");
    expectRefusal(data + ", control: Popup}, " + balloons + ", Movers01_20: {}", "it needs a TextDrop");
    expectRefusal(data + "}, TextDrop: {}, " + balloons + ", Movers01_20: {}", "has no control");
}

} // namespace
} // namespace lessons::movers01_20
