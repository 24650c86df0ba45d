/*
 * Plays a lesson in which the reply comes up only after the question, and checks the times of a
 * turn, what a second miss does and how a single speaker changes the talk. A right answer is
 * followed by the flight, the star and the reply's clip once more, and the tests wait for these in
 * that order, since each wait starts where the last one ended. Turns are told apart by their
 * answers, so a turn must be played out before nextTurn is asked for another.
 */
#include "core/events/ZQKEvent.h"
#include "lessons/yesno/DialoguePlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kTalk = "gamesst2_Starters0221";

const Answers kAnswers{
    {"What's in the sky?", "kite"},   {"What's in the water?", "fish"}, {"What's for lunch?", "hamburger"},
    {"What's in your bed?", "teddy"}, {"What's on the table?", "cake"},
};

TEST(TwoKidsTalk, EachTurnIsToldAndAnsweredOnTimeAndTheBoardTellsTheHost) {
    Playtest child(kTalk);
    child.tap("start");
    const float started = child.now();
    Turn turn = nextTurn(child, kAnswers);
    EXPECT_NEAR(turn.start - started, 1.5F, kFrames);
    for (int round = 0; round < 5; ++round) {
        EXPECT_FALSE(child.sees("Bubble1")) << "the reply comes after the question";
        EXPECT_NEAR(child.awaitTurn(), 2.5F, kFrames) << "the input opens with the question's clip";
        EXPECT_NEAR(child.timeOf("sound ask-" + turn.answer), turn.start + 2.5F, kFrames);
        // The clip ask-kite has played by now, but does not count as kite.
        EXPECT_FALSE(child.heard(turn.answer)) << "the reply is still to come";
        const float tapped = tapAnswer(child, turn, true);
        EXPECT_TRUE(child.heard("yes"));
        // 1.25 + 0.83, so about 2.08 s after the tap.
        EXPECT_NEAR(child.until("sound effect"), 2.5F / 2 + 2.5F / 3, kFrames) << "the flight";
        child.until("sound star");
        EXPECT_TRUE(child.heard(turn.answer));
        EXPECT_FALSE(*ZQKEvent::Gamelock) << "the reply's clip does not open the input again";
        // Already heard once before the star, so this waits for a second playing.
        EXPECT_NEAR(child.until("sound " + turn.answer), 1.5F, kFrames) << "the reply again, for the star";
        if (round < 4) {
            turn = nextTurn(child, kAnswers, turn.answer);
            EXPECT_NEAR(turn.start - tapped, 2.5F / 2 + 2.5F / 3 + 2.5F + 1.25F, kFrames);
        } else {
            // The end page takes 1.25 s longer than a next question would: about 7.08 s after the
            // tap instead of 5.83.
            child.until([&] { return child.sees("End"); });
            EXPECT_NEAR(child.now() - tapped, 2.5F / 2 + 2.5F / 3 + 2.5F + 2.5F, kFrames);
        }
    }
    EXPECT_EQ(child.countOf("sound yes"), 5);
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_EQ(child.textOf("replay"), "replay");

    expectAReplayToSkipTheIntro(child, kAnswers);
}

TEST(TwoKidsTalk, ASecondMissShowsTheAnswerAndKeepsItsTalkOffTheBoard) {
    Playtest child(kTalk, {.seed = 5});
    child.tap("start");
    const Turn found = missOnceThenFind(child, kAnswers, 0.5F);
    // Read before the next question replaces it. The table above holds no replies, so this is what
    // the board is compared with later.
    const std::string reply = child.textOf("Bubble1");

    Turn turn = nextTurn(child, kAnswers, found.answer);
    for (int round = 1; round < 5; ++round) {
        tapAnswer(child, turn, false);
        const float missed = tapAnswer(child, turn, false);
        // A right answer takes about 2.08 s to get here; a reveal skips most of that, and the next
        // question follows 4.25 s after the miss.
        EXPECT_NEAR(child.until("sound effect"), 0.5F, kFrames) << "the right answer flies at once";
        child.until("sound star");
        EXPECT_FALSE(*ZQKEvent::Gamelock);
        if (round < 4) {
            turn = nextTurn(child, kAnswers, turn.answer);
            EXPECT_NEAR(turn.start - missed, 0.5F + 2.5F + 1.25F, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("Line1"), reply) << "only the talk that was answered";
    EXPECT_EQ(child.countOf("sound " + found.answer), 3) << "twice in play and once on the board";
    EXPECT_EQ(child.textOf("replay"), "replay") << "this board says so only after more right answers than cards";
}

TEST(TwoKidsTalk, WithOneKidTheReplyIsHeardOnlyWithTheStar) {
    auto child = Playtest::fixture(R"(
- use: theme/yesno/dialogue
  controller: Starters02_21
  title: Pets
  cast: [girl]
  settings: {checkRandom: true}
  questions:
    - {answer: cat, ask: Who purrs?, full: My cat does.}
    - {answer: dog, ask: Who barks?, full: My dog does.}
)");
    child.tap("start");
    child.until("sound ask-cat");
    // Leaves the question untouched well after its clip, so that a reply coming by itself would be
    // noticed.
    child.wait(4);
    EXPECT_FALSE(child.heard("cat"));
    child.tap("Answers/cat");
    child.until("sound star");
    // The same 1.5 s after the star as with two kids.
    EXPECT_NEAR(child.until("sound cat"), 1.5F, kFrames);
}

} // namespace
} // namespace lessons
