/*
 * Plays a lesson whose reply stands in the second bubble from the start and later takes over the
 * first, and checks when taps are taken and which replies reach the end board. The tables are
 * joined by the answer: a turn's question gives the answer, and that gives the reply and the clue.
 * Both tests go from turn to turn with nextTurn and wait for the change of the first bubble with
 * untilReplyInBoth.
 */
#include "core/events/ZQKEvent.h"
#include "core/widgets/pictureViews.h"
#include "lessons/yesno/DialoguePlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* kMatter = "gamemv2_Movers0202";

const Answers kAnswers{
    {"What's the matter, Sam?", "toothache"},
    {"What's the matter, Anna?", "cold"},
    {"What's the matter, Tom?", "headache"},
    {"What's the matter, Lucy?", "stomachache"},
};

const std::map<std::string, std::string> kReplies{
    {"toothache", "I've got a toothache."},
    {"cold", "I've got a cold."},
    {"headache", "I've got a headache."},
    {"stomachache", "I've got a stomachache."},
};

// The number in the clue's node name: a headache is shown by Clues/Clue2.
const std::map<std::string, int> kClues{{"toothache", 0}, {"cold", 1}, {"headache", 2}, {"stomachache", 3}};

/// Until the first bubble takes the reply over, which the second holds from the start.
float untilReplyInBoth(Playtest& child, const Turn& turn) {
    // Waits for the traced text of the first bubble alone; the second is then compared as it
    // stands.
    const float waited = child.until("Bubble0/Label " + kReplies.at(turn.answer));
    EXPECT_EQ(child.textOf("Bubble1"), kReplies.at(turn.answer));
    return waited;
}

TEST(WhatsTheMatter, AnAnswerIsTakenAtOnceAndTheReplyFillsBothBubbles) {
    Playtest child(kMatter);
    child.tap("start");
    const float started = child.now();
    Turn turn = nextTurn(child, kAnswers);
    EXPECT_NEAR(turn.start - started, 1.5F, kFrames);
    // Despite its name, Gamelock is true while the input is open.
    EXPECT_TRUE(*ZQKEvent::Gamelock) << "the input opens with the question";
    EXPECT_NEAR(child.timeOf("sound ask-" + turn.answer), turn.start, kFrames);
    EXPECT_NEAR(child.until("sound " + turn.answer), 2.5F, kFrames) << "the reply's clip";

    std::vector<std::string> replies;
    for (int round = 0; round < 4; ++round) {
        const std::string clue = concat("Clues/Clue", kClues.at(turn.answer));
        EXPECT_TRUE(child.sees(clue));
        EXPECT_EQ(child.find<sceneView>().scenes.count(), 4);
        replies.push_back(kReplies.at(turn.answer));
        const float tapped = tapAnswer(child, turn, true);
        // The first round has already waited 2.5 s for the reply's clip above; the later ones tap
        // as soon as the question shows.
        EXPECT_NEAR(child.now() - turn.start, round == 0 ? 2.5F : 0, 2 * kFrames) << "a tap at once is taken";
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_NEAR(child.until("sound effect"), 0.5F, kFrames) << "the flight";
        EXPECT_NEAR(untilReplyInBoth(child, turn), 2.5F, kFrames);
        if (round < 3) {
            turn = nextTurn(child, kAnswers, turn.answer);
            // 8 s after the tap: 0.5 for the flight, 2.5 until the reply is in both bubbles, and 5
            // more.
            EXPECT_NEAR(turn.start - tapped, 0.5F + 2.5F + 5, kFrames) << "at once after the change";
        } else {
            child.until([&] { return child.sees("End"); });
            EXPECT_NEAR(child.now() - tapped, 0.5F + 2.5F + 5, kFrames);
        }
    }
    child.until("host IDFinish");
    EXPECT_THAT(boardLines(child), ElementsAreArray(replies));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    expectAReplayToSkipTheIntro(child, kAnswers);
}

TEST(WhatsTheMatter, ASecondMissGivesTheReplyAtOnceAndKeepsItOffTheBoard) {
    Playtest child(kMatter, {.seed = 3});
    child.tap("start");
    const Turn found = missOnceThenFind(child, kAnswers, 3);

    Turn turn = nextTurn(child, kAnswers, found.answer);
    for (int round = 1; round < 4; ++round) {
        // The first miss uses up the retry. tapAnswer waits for the input to open again, so the
        // second one counts as a new try.
        tapAnswer(child, turn, false);
        const float missed = tapAnswer(child, turn, false);
        // The order is the reverse of a right answer's: the reply changes 3 s after the miss, the
        // picture flies at 4, and the next question comes at 9.
        EXPECT_NEAR(untilReplyInBoth(child, turn), 3, kFrames) << "at the fail limit";
        EXPECT_NEAR(child.until("sound effect"), 1, kFrames) << "then the right answer flies";
        EXPECT_FALSE(*ZQKEvent::Gamelock);
        if (round < 3) {
            turn = nextTurn(child, kAnswers, turn.answer);
            EXPECT_NEAR(turn.start - missed, 3 + 1 + 2.5F + 2.5F, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    child.until("host IDFinish");
    // The question found on its second try still counts; the three given up leave no line.
    EXPECT_THAT(boardLines(child), ElementsAre(kReplies.at(found.answer)));
}

} // namespace
} // namespace lessons
