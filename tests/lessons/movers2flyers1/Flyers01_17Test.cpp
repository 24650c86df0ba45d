/*
 * Plays a lesson in which a word is chosen for the gap of a sentence and then checked, and follows
 * it to the closing board and the host. The Child presses start with a fixed order and a given
 * limit of misses; choose finds a word by its text, and answer adds the wait before it and the
 * check after it. The tests cover right words, repeated misses, a question that ends on a miss,
 * the automatic check and the panel of clues. Most durations are measured from the check that
 * answer returns or from the last awaited sound.
 */
#include "lessons/movers2flyers1/Flyers01_17.h"

#include "core/relays/ItemClick.h"
#include "effects/boards/ResultBoard.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamefl1_Flyers0117";
constexpr float kFrames = 0.06F;

// `word` and `wrong` must match the text of a choice exactly, and `spoken` names the sound as well
// as the text shown in the bubble.
struct Question {
    std::string word;
    std::string wrong;
    std::string spoken;
};

const Question kQuestions[] = {
    {"hospital", "school", "A nurse works in a hospital with sick people."},
    {"airport", "farm", "A pilot flies from an airport every day."},
    {"school", "farm", "A teacher works at a school every morning."},
    {"kitchen", "airport", "A cook makes food in a kitchen for us."},
};

/// A child who meets the questions in the order of the content.
class Child : public Playtest {
public:
    explicit Child(int failMax = 2) : Playtest(kId) {
        lesson().ISNORANDOM = true;
        lesson().FAILMAX = failMax;
        tap("start");
    }

    BoardLesson& lesson() const { return find<BoardLesson>(); }

    void choose(std::string_view word) {
        for (const Ref<ItemClick>& choice : node("Play/Words").findAllBelow<ItemClick>()) {
            // The name is tested first, so the label is fetched only from the nodes that carry a
            // word. The word is found by its text, so its place among the choices does not matter.
            if (choice->node().name() == "content00" && choice->node().get<Label>()->text() == word) {
                tap(choice->node());
                return;
            }
        }
        // Ends this method only; answer would still go on to the check button.
        FAIL() << "no choice says " << word;
    }
    /// Returns the moment of the check.
    float answer(std::string_view word) {
        awaitTurn();
        choose(word);
        EXPECT_TRUE(canTap("btncheck"));
        tap("btncheck");
        return now();
    }
};

TEST(Flyers01_17, RightWordsAreReadAndLeadToTheBoardAndTheHost) {
    Child child;
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames);
    for (const Question& question : kQuestions) {
        EXPECT_NEAR(child.until("sound " + question.spoken), 1.5, kFrames);
        // The turn opens while the sentence is still being read, hence the further wait below
        // before the answer.
        EXPECT_NEAR(child.awaitTurn(), 1.5, kFrames);
        EXPECT_FALSE(child.sees("btncheck"));
        EXPECT_FALSE(child.sees("Choices"));
        EXPECT_EQ(child.textOf("Gap/Word"), "") << "no answer of the last question in the gap";
        child.wait(2); // The reading has ended.
        const float checked = child.answer(question.word);
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_FALSE(child.sees("Gap"));
        EXPECT_EQ(child.textOf("Lead"), "");
        EXPECT_NEAR(child.until("sound " + question.spoken), 1, kFrames);
        child.wait(kFrames);
        EXPECT_EQ(trimmed(child.textOf("Speech")), question.spoken);
        // Compares addresses to recognise the last question, which leads to the win and not to
        // another question. For the others this leaves the test at the "effect" from which the
        // next round measures.
        child.until(&question == &kQuestions[3] ? "sound win" : "sound effect");
        EXPECT_NEAR(child.now() - checked, 7.25, kFrames);
    }
    EXPECT_NEAR(child.until("host IDFinish"), 4 * 5 + 2.5, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    // The label stays "replay" after a game without a miss; the next test shows it changed after
    // one.
    EXPECT_EQ(child.textOf("End/replay"), "replay");
}

TEST(Flyers01_17, WrongWordsAreTriedAgainWithoutEndAndMarkTheReplayButton) {
    Child child;
    // Three misses are one more than the FAILMAX of 2 set here, and the question is still open
    // after them.
    for (int miss = 0; miss < 3; ++miss) {
        child.answer(kQuestions[0].wrong);
        EXPECT_TRUE(child.heard("no"));
        EXPECT_NEAR(child.awaitTurn(), 1.25, kFrames);
        EXPECT_EQ(child.textOf("Lead"), "A nurse works in a");
        // The rejected word stays in the gap, and the check button stays with it.
        EXPECT_EQ(child.textOf("Gap/Word"), kQuestions[0].wrong);
        EXPECT_TRUE(child.sees("btncheck"));
    }
    for (const Question& question : kQuestions) {
        child.answer(question.word);
    }
    child.until("host IDFinish");
    EXPECT_EQ(child.countOf("sound yes"), 4);
    EXPECT_EQ(child.textOf("End/replay"), "Play Again");
}

TEST(Flyers01_17, AQuestionThatEndsOnItsMissesIsLeftOutOfTheBoard) {
    // With a limit of 1 the first miss ends the question, and the next is read 6.5 s after the
    // check.
    Child child(1);
    const float checked = child.answer(kQuestions[0].wrong);
    child.until("sound " + kQuestions[1].spoken);
    EXPECT_NEAR(child.now() - checked, 5 + 1.5, kFrames);
    for (int question = 1; question < 4; ++question) {
        child.answer(kQuestions[question].word);
    }
    child.until("sound win");
    // The board replays the three right answers, each with its own sentence.
    for (int question = 1; question < 4; ++question) {
        child.until("sound " + kQuestions[question].spoken);
        EXPECT_TRUE(child.sees("Finish" + std::to_string(question)));
    }
    EXPECT_FALSE(child.sees("Finish0"));
    child.until("host IDFinish");
    // The one time is when it was asked: the sentence is repeated neither after the miss nor on
    // the board.
    EXPECT_EQ(child.countOf("sound " + kQuestions[0].spoken), 1);
}

TEST(Flyers01_17, AChoiceChecksAtOnceAndTheFeedbackTakesNoSecondAnswer) {
    Child child;
    child.find<SentenceBoard>().isAutoCheck = true;
    child.awaitTurn();
    child.choose(kQuestions[0].word);
    EXPECT_TRUE(child.heard("yes"));
    child.tryTap("btncheck");
    child.tryTap("arrow1");
    // Long enough for the next question to arrive, so a second advance could show as a third
    // "effect" below.
    child.wait(20);
    EXPECT_EQ(child.countOf("sound yes"), 1);
    EXPECT_EQ(child.countOf("sound effect"), 2);
    EXPECT_EQ(child.textOf("Lead"), "A pilot flies from an");
}

TEST(Flyers01_17, ThePanelOfCluesOpensAtOneArrowAndClosesAtTheOtherOrAtAChoice) {
    Child child;
    child.awaitTurn();
    EXPECT_FALSE(child.sees("arrow00"));
    child.tap("arrow1");
    EXPECT_TRUE(child.sees("Choices"));
    // The three clues are joined without spaces, so one comparison checks both their words and
    // their order.
    EXPECT_EQ(child.textOf("Clue0") + child.textOf("Clue1") + child.textOf("Clue2"), "doctorsbedsmedicine");
    child.tap("arrow00");
    EXPECT_FALSE(child.sees("Choices"));
    EXPECT_TRUE(child.sees("arrow1"));
    child.tap("arrow1");
    child.choose("school");
    EXPECT_FALSE(child.sees("Choices"));
    EXPECT_FALSE(child.sees("arrow00"));
    EXPECT_TRUE(child.sees("btncheck"));
    // "school" is wrong here, but without the automatic check a choice is not judged until the
    // button is pressed.
    EXPECT_FALSE(child.heard("no"));
}

} // namespace
} // namespace lessons
