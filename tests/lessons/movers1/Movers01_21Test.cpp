/*
 * Plays the second balloon lesson, in which each question is answered in two steps: first a shot
 * at the yes or no melon, then the balloons of the sentence in order. `kQuestions` holds the right
 * choice for both steps, and `Child` starts the lesson in that order and supplies the moments from
 * which the delays are measured. The tests cover a run without a mistake, a run with one mistake
 * in each step, and a scene that lacks its balloons.
 */
#include "lessons/movers1/Movers01_21/Movers01_21.h"
#include "lessons/movers1/Movers01_21/ControlMove.h"

#include "lessons/BalloonWordPlay.h"
#include "lessons/Refusals.h"

namespace lessons::movers01_21 {
namespace {

using namespace balloonwords;
using testing::ElementsAre;

constexpr const char* kId = "gamemv1_Movers0121";
// `ask` is both the text in the bubble and the name of its sound, and `melon` is the node to tap.
// `answer` equals the opening words followed by `words` with spaces between them, which is how the
// line must read in the end.
struct Question {
    std::string ask;
    std::string melon;
    std::vector<std::string> words;
    std::string answer;
};
const std::vector<Question> kQuestions = {
    {"Can you ride a bike?", "MelonYes", {"I", "can", "ride", "a", "bike"}, "Yes, I can ride a bike"},
    {"Can a fish fly?", "MelonNo", {"it", "can't", "fly"}, "No, it can't fly"},
    {"Can a bird fly?", "MelonYes", {"it", "can", "fly"}, "Yes, it can fly"},
    {"Can a snake walk?", "MelonNo", {"it", "can't", "walk"}, "No, it can't walk"}};

// The part of the line that the melon fills in, with its comma and closing space. Question 1 gives
// "No, ", so its line starts as "No, " followed by three blanks.
std::string opening(const Question& question) {
    return question.melon == "MelonYes" ? "Yes, " : "No, ";
}

class Child : public Playtest {
public:
    Child() : Playtest(kId) { startInOrder<Movers01_21>(*this); }

    /// Waits for question `turn` to be read, and returns the moment that it was asked.
    float awaitQuestion(int turn) {
        until(concat("sound ", kQuestions[turn].ask));
        return now();
    }
    std::string reply() const { return trimmed(textOf("Reply/Label")); }
    /// Shoots a melon, and returns the moment of the shot.
    float shootMelon(std::string_view melon) {
        // Waits until taps count before shooting. The returned moment is therefore the earliest
        // possible shot, which lets the caller measure how long the melons stay closed.
        awaitTurn();
        tap(melon);
        return now();
    }
};

TEST(Movers01_21, TheRightMelonOpensTheAnswerAndTheBalloonsFinishItWhileTheFigureDropsAThing) {
    Child child;
    EXPECT_NEAR(child.node("Stork").localPosition().x, 1200, 1) << "the figure waits off the stage";
    float asked = child.awaitQuestion(0);
    for (int turn = 0; turn < 4; ++turn) {
        const Question& question = kQuestions[turn];
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Ask/Label")), question.ask);
        // The reply bubble holds a dotted placeholder until the full answer is read out.
        EXPECT_EQ(child.reply(), "................   .  ................................");
        EXPECT_TRUE(child.sees(concat("Things/Who", turn)) && child.sees(concat("Things/Where", turn)));
        EXPECT_FALSE(child.sees(concat("Things/Gift", turn)));
        if (turn == 0) {
            child.until([&] { return child.node("Stork").localPosition().x < 450; });
            EXPECT_NEAR(child.now() - asked, 1.5, kFrames) << "the figure is back in 1.5 s";
        }
        // The melons are in sight from the start of the question, well before they can be shot.
        EXPECT_TRUE(child.sees("MelonYes") && child.sees("MelonNo"));

        const float shot = child.shootMelon(question.melon);
        EXPECT_NEAR(shot - asked, 3, kFrames) << "the melons are open TIMEPPLAY after the question";
        EXPECT_TRUE(child.heard("yes"));
        child.until([&] { return !child.sees(question.melon); });
        EXPECT_NEAR(child.now() - shot, 1, kFrames) << "the melon flies into the bubble";
        // From the shot of the melon, the flight ends at 1 s, the opening words and blanks stand
        // at 2 s, and the balloons arrive at 5 s.
        child.until([&] { return lineOf(child) == opening(question) + blanks(question.words.size()); });
        EXPECT_NEAR(child.now() - shot, 2, kFrames);
        EXPECT_FALSE(child.sees("MelonYes") || child.sees("MelonNo"));
        child.until([&] { return balloonsInSight(child) == static_cast<int>(question.words.size()); });
        EXPECT_NEAR(child.now() - shot, 5, kFrames) << "the balloons come TIMEPPLAY later";

        const float popped = pop(child, question.words[0]);
        // Waits for any change of the line rather than for the expected text, so that the exact
        // wording is checked separately below.
        child.until([&] { return lineOf(child) != opening(question) + blanks(question.words.size()); });
        EXPECT_NEAR(child.now() - popped, 1.5, kFrames);
        EXPECT_EQ(lineOf(child), opening(question) + question.words[0] + blanks(question.words.size() - 1));
        popAll(child, {question.words.begin() + 1, question.words.end()});
        child.until("sound yes");
        const float judged = child.now();
        EXPECT_EQ(lineOf(child), question.answer);
        EXPECT_TRUE(child.sees("Spark"));
        EXPECT_EQ(stateOf(child, "Stork"), "heo");
        EXPECT_TRUE(child.sees(concat("Things/Gift", turn))) << "the third thing of this question";
        EXPECT_NEAR(child.until(concat("sound ", question.answer)), 0.5, kFrames);
        child.frames(2);
        EXPECT_EQ(child.reply(), question.answer);
        // The gift appears with the verdict but needs time to fall. It is looked for in the nest
        // about 1.6 s after the verdict: 0.5 s to the reading, two frames, and this wait.
        child.wait(1.1F);
        EXPECT_NEAR(child.node(concat("Things/Gift", turn)).position().x, child.node("Nest").position().x, 1)
            << "dropped in the nest";
        if (turn < 3) {
            // The question's sound is awaited here and its moment handed to the next pass, which
            // does not wait for it again. The gap of 6 s runs from the verdict on the sentence.
            asked = child.awaitQuestion(turn + 1);
            EXPECT_NEAR(asked - judged, 0.5 + 5 + 0.5, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    // This lesson notes the questions, not the answers, and the board steps below carry the same
    // texts.
    EXPECT_THAT(child.find<Movers01_21>()._checkResult.contentsOne,
                ElementsAre(kQuestions[0].ask, kQuestions[1].ask, kQuestions[2].ask, kQuestions[3].ask));
    // Each step shows a thing of each third of the finish scenes, of which the gift comes last.
    EXPECT_THAT(boardSteps(child, 4), ElementsAre(std::pair{kQuestions[0].ask, std::string("Gift0")},
                                                  std::pair{kQuestions[1].ask, std::string("Gift1")},
                                                  std::pair{kQuestions[2].ask, std::string("Gift2")},
                                                  std::pair{kQuestions[3].ask, std::string("Gift3")}));
    EXPECT_TRUE(child.sees("Finishes/Finish3") && child.sees("Finishes/Place3"));
    child.until("host IDFinish", 60);
    child.wait(5);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Movers01_21, AWrongMelonAndAWrongSentenceBreakTheHeartsAndOnlyTheSentenceIsTriedAgain) {
    Child child;
    const Question& question = kQuestions[0];
    child.awaitQuestion(0);
    // The right reply to question 0 is yes. A wrong melon is judged at the moment of the shot,
    // with no flight before the sound and the mark.
    const float missed = child.shootMelon("MelonNo");
    EXPECT_TRUE(child.heard("no"));
    EXPECT_EQ(stateOf(child, "Mark"), "No");
    child.until([&] { return child.node("Hearts/Heart0").localScale().x < 0.01F; });
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 2, kFrames);
    EXPECT_TRUE(child.sees("MelonYes") && child.sees("MelonNo")) << "the same two melons stay";

    child.shootMelon("MelonYes");
    child.until([&] { return balloonsInSight(child) == 5; });
    // Only the first two words are swapped. The line shows them as they were shot, behind the
    // opening words that the right melon has already earned.
    popAll(child, {"can", "I", "ride", "a", "bike"});
    child.until("sound no");
    const float judged = child.now();
    EXPECT_EQ(lineOf(child), "Yes, can I ride a bike");
    // The second heart goes although this is the first wrong sentence, because the wrong melon
    // took the first.
    child.until([&] { return child.node("Hearts/Heart1").localScale().x < 0.01F; });
    child.until([&] { return stateOf(child, "Mark") == "No"; });
    EXPECT_NEAR(child.now() - judged, 1, kFrames);
    child.until([&] { return balloonsInSight(child) == 5; });
    EXPECT_NEAR(child.now() - judged, 2.5, kFrames);
    EXPECT_EQ(lineOf(child), "Yes, " + blanks(5)) << "the opening words stay";
    EXPECT_FALSE(child.sees("MelonYes") || child.sees("MelonNo")) << "the melons are not asked again";
    EXPECT_EQ(child.find<Movers01_21>()._countFail, 2) << "melons and sentences count together";
    // Solving the sentence after the miss leads straight on to question 1, without another shot at
    // a melon.
    popAll(child, question.words);
    child.until("sound yes");
    child.awaitQuestion(1);
}

TEST(Movers01_21, ASceneWithoutBalloonsIsRefused) {
    // `TextDrop` and `control` are both present, so the missing balloons are the one thing left to
    // complain about.
    expectRefusal(
        "DataEditorMore: {wordLists: {}, _soundManager: Sounds, control: Popup}, TextDrop: {}, Movers01_21: {}",
        "it needs a createBall");
}

} // namespace
} // namespace lessons::movers01_21
