/*
 * Plays a lesson in which each answer can be asked for in two forms, and checks its timing, its
 * end board and how often each form comes up. One table of questions feeds both the shared
 * helpers, which need just the answers, and formOf, which finds the form and full sentence behind
 * a turn. The timing tests keep the moment of a tap and measure the next question from it, so the
 * turns have to be played in order on one Playtest. The last test brings its own questions,
 * because there the text asked does not tell the answers apart.
 */
#include "core/events/ZQKEvent.h"
#include "lessons/yesno/DialoguePlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* kThisAndThat = "gamemv1_Movers0103";

struct Form {
    // Names the tile and the clips as well: "grapes" is tapped as Answers/grapes and asked for
    // with the clip ask-grapes.
    std::string answer;
    bool isSecond; ///< Of many things: the form that is asked two times in three.
    std::string full;
};

// The sample's questions, by the first child's sentence.
const std::map<std::string, Form> kForms{
    {"What's this?", {"grapes", false, "This is a bunch of grapes."}},
    {"What are those?", {"grapes", true, "Those are grapes."}},
    {"What's that?", {"books", false, "That is a pile of books."}},
    {"What are these?", {"books", true, "These are books."}},
    {"Look! What's this?", {"socks", false, "This is a pair of socks."}},
    {"Look! What are those?", {"socks", true, "Those are socks."}},
    {"And what's that?", {"flowers", false, "That is a bunch of flowers."}},
    {"And what are these?", {"flowers", true, "These are flowers."}},
};

// Keyed by the question, so two forms may share an answer: "What's this?" and "What are those?"
// both stay, each with grapes.
Answers answersOf(const std::map<std::string, Form>& forms) {
    Answers answers;
    for (const auto& [asked, form] : forms) {
        answers[asked] = form.answer;
    }
    return answers;
}

// Must stay below kForms, since globals of one source file are initialised from top to bottom.
const Answers kAnswers = answersOf(kForms);

// The turn has to come from nextTurn with kAnswers; at() throws for a question that is not in the
// table.
const Form& formOf(const Turn& turn) {
    return kForms.at(turn.asked);
}

TEST(ThisAndThat, EachTurnAsksOneFormOnTimeAndTheBoardReplaysTheFormsAsked) {
    Playtest child(kThisAndThat);
    child.tap("start");
    const float started = child.now();
    Turn turn = nextTurn(child, kAnswers);
    EXPECT_NEAR(turn.start - started, 1.5F, kFrames);
    std::vector<std::string> asked;
    for (int round = 0; round < 4; ++round) {
        asked.push_back(turn.asked);
        // With the question shown at 10 s, its clip starts at 13, the input opens at 14.5 and the
        // reply's clip follows at 16.
        EXPECT_NEAR(child.awaitTurn(), 4.5F, kFrames) << "after the question, and before the reply's clip";
        EXPECT_NEAR(child.timeOf("sound ask-" + turn.answer), turn.start + 3, kFrames);
        EXPECT_FALSE(child.heard(turn.answer));
        EXPECT_NEAR(child.until("sound " + turn.answer), 1.5F, kFrames) << "the reply, at twice the step";
        const float tapped = tapAnswer(child, turn, true);
        EXPECT_NEAR(child.until("sound effect"), 0.5F + 1, kFrames) << "the flight";
        // The sentence must fit the form asked: "What are those?" needs "Those are grapes.", not
        // the bunch.
        child.until([&] { return child.textOf("Bubble1") == formOf(turn).full; }, 2);
        EXPECT_FALSE(child.sees("Bubble0")) << "the answer's showing leaves the question";
        child.until("sound star");
        if (round < 3) {
            // Without the last answer the wait could end at once on the old question, still in the
            // bubble. It also passes over the other form of that answer.
            turn = nextTurn(child, kAnswers, turn.answer);
            EXPECT_NEAR(turn.start - tapped, 0.5F + 1 + 2.5F + 2.5F, kFrames);
        } else {
            // No question follows the fourth turn, so the end page is timed instead, the same 6.5
            // s after the tap.
            child.until([&] { return child.sees("End"); });
            EXPECT_NEAR(child.now() - tapped, 0.5F + 1 + 2.5F + 2.5F, kFrames);
        }
    }
    // boardLines reads what has been traced so far, so it has to wait for the finish.
    child.until("host IDFinish");
    EXPECT_THAT(boardLines(child), ElementsAreArray(asked));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    expectAReplayToSkipTheIntro(child, kAnswers);
}

TEST(ThisAndThat, AfterAGivenUpQuestionTheBoardPairsEachRightAnswerWithItsOwnForm) {
    Playtest child(kThisAndThat, {.seed = 2});
    child.tap("start");
    Turn lost = nextTurn(child, kAnswers);
    tapAnswer(child, lost, false);
    EXPECT_TRUE(child.heard("no"));
    EXPECT_NEAR(child.awaitTurn(), 1.25F, kFrames) << "a second try";
    const float missed = tapAnswer(child, lost, false);
    EXPECT_NEAR(child.until("sound effect"), 1.25F + 1, kFrames) << "the reveal";
    child.until([&] { return child.textOf("Bubble1") == formOf(lost).full; }, 2);
    child.wait(1);
    EXPECT_TRUE(child.sees("Bubble0")) << "a reveal asks again, with the full reply";

    // Starts after the lost turn, so the board is expected to show three questions and not four.
    std::vector<std::string> found;
    Turn turn = nextTurn(child, kAnswers, lost.answer);
    EXPECT_NEAR(turn.start - missed, 1.25F + 1 + 3 + 2.5F, kFrames);
    for (int round = 1; round < 4; ++round) {
        found.push_back(turn.asked);
        tapAnswer(child, turn, true);
        if (round < 3) {
            turn = nextTurn(child, kAnswers, turn.answer);
        }
    }
    // If both turns had the same form, a board that took the lost turn's form for the first right
    // answer would still pass.
    ASSERT_NE(kForms.at(found[0]).isSecond, formOf(lost).isSecond)
        << "a seed where the forms of the first turns differ";
    child.until("host IDFinish");
    EXPECT_THAT(boardLines(child), ElementsAreArray(found));
}

TEST(ThisAndThat, TheSecondFormIsAskedTwiceAsOftenAsTheFirst) {
    int second = 0;
    constexpr int kRuns = 60;
    for (int seed = 1; seed <= kRuns; ++seed) {
        Playtest child(kThisAndThat, {.seed = static_cast<std::uint64_t>(seed)});
        child.tap("start");
        second += formOf(nextTurn(child, kAnswers)).isSecond ? 1 : 0;
    }
    // Two in three of 60 runs is 40, and the bounds let 31 to 49 pass. The product comes first in
    // the upper one, as 5 / 6 alone is 0 in whole numbers.
    EXPECT_GT(second, kRuns / 2);
    EXPECT_LT(second, kRuns * 5 / 6);
}

// A map by question could hold just one of the two answers here, so the test goes without nextTurn
// and taps the dog twice: a miss, then the reveal.
TEST(ThisAndThat, AGivenUpQuestionRevealsItsOwnAnswerWhereTwoQuestionsOpenAlike) {
    auto child = Playtest::fixture(R"(
- use: theme/yesno/this-that
  title: Pets
  settings: {checkRandom: true}
  questions:
    - answer: cat
      one: {ask: What's this?, gap: This is a . . ., full: This is a cat., near: true}
      many: {ask: What are those?, gap: Those are . . ., full: Those are cats., near: false}
    - answer: dog
      one: {ask: What's this?, gap: This is a . . ., full: This is a dog., near: true}
      many: {ask: What are those?, gap: Those are . . ., full: Those are dogs., near: false}
)");
    child.tap("start");
    child.awaitTurn();
    child.tap("Answers/dog");
    child.awaitTurn();
    // Taken after the first miss has run its course, so that only what the second tap moves is
    // compared.
    const Vec3 cat = child.node("Answers/cat").anchoredPosition();
    const Vec3 dog = child.node("Answers/dog").anchoredPosition();
    child.tap("Answers/dog");
    child.until("sound star");
    EXPECT_NE(child.node("Answers/cat").anchoredPosition(), cat) << "the cat flies to its place";
    EXPECT_EQ(child.node("Answers/dog").anchoredPosition(), dog);
    EXPECT_THAT(child.textOf("Bubble1"), testing::HasSubstr("cat"));
}

} // namespace
} // namespace lessons
