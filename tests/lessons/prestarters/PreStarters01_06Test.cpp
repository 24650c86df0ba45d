/*
 * Plays a lesson in which a pointer stands on a picture, a sentence is said, and the child bursts
 * the "Yes" or the "No" ball. The tests do not know the order of the questions: pointedAt finds
 * the picture by position and rightBall compares the bubble with what is true of it. One test
 * answers everything rightly up to the closing parade, the other misses three times first.
 * ZQKEvent::Gamelock reads true while input is open.
 */
#include "lessons/prestarters/PreStarters01_06.h"

#include "core/events/ZQKEvent.h"
#include "support/Playtest.h"

namespace lessons::prestarters01_06 {
namespace {

constexpr const char* kId = "gamespre_PreStarters0106";
constexpr float kFrames = 0.1F;
constexpr int kTurns = 5;
// Needs an entry for each picture the pointer can stand on, since rightBall looks words up with
// at(), which throws on an unknown one.
const std::map<std::string, std::string> kAbout = {{"cat", "It's orange."},
                                                   {"fish", "It's blue."},
                                                   {"frog", "It's green."},
                                                   {"apple", "It's red."},
                                                   {"banana", "It's yellow."}};

/// The picture that the pointer stands on.
std::string pointedAt(const Playtest& child) {
    for (const Ref<Node>& picture : child.node("Shelf/Pictures").children()) {
        // Exact equality, so the pointer must have arrived. Before that the name comes back empty.
        if (picture->localPosition() == child.node("Pointer").localPosition()) {
            return picture->name();
        }
    }
    return {};
}

/// "Yes" when the sentence belongs to the picture pointed at.
std::string rightBall(const Playtest& child) {
    const std::string sentence = trimmed(child.textOf("Speech/Label"));
    const std::string word = pointedAt(child);
    // A sentence is true if it names the picture or gives its colour. On the fish, "It's blue."
    // gives "Yes" and "It's red." gives "No".
    return sentence == "It's a " + word + "." || sentence == kAbout.at(word) ? "Yes" : "No";
}

void burst(Playtest& child, std::string_view ball) {
    child.tap(concat("Balls/", ball, "/Ball"));
}

TEST(PreStarters01_06, EachRightBallSaysItsAnswerAndTheLessonEndsOnItsParade) {
    Playtest child(kId);
    child.tap("start");
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames);
    for (int turn = 0; turn < kTurns; ++turn) {
        const std::string sentence = trimmed(child.textOf("Speech/Label"));
        EXPECT_FALSE(pointedAt(child).empty());
        EXPECT_NEAR(child.until("sound " + sentence), 1.5, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 1.5, kFrames);
        // Worked out before the tap, while bubble and pointer still belong to this question.
        const std::string ball = rightBall(child);
        burst(child, ball);
        EXPECT_FALSE(ZQKEvent::Gamelock) << "the input closes at the tap";
        // The other ball, right after the first. It must do nothing; the count of "no" sounds at
        // the end of the run would reveal it if it were judged.
        burst(child, ball == "Yes" ? "No" : "Yes");
        const float tapped = child.now();
        EXPECT_NEAR(child.until([&] { return child.sees("Mark/Right"); }), 0.5, kFrames);
        const std::string answer = ball == "Yes" ? "Yes, it is." : "No, it isn't.";
        // The wait starts at the mark, 0.5 s after the tap, so that half second is added to give 1
        // s in all.
        EXPECT_NEAR(child.until("sound " + answer) + 0.5F, 1, kFrames);
        child.until([&] { return trimmed(child.textOf("Speech2/Label")) == answer; });
        EXPECT_NEAR(child.now() - tapped, 1, kFrames);
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
        EXPECT_NEAR(child.now() - tapped, turn < kTurns - 1 ? 4 : 6, kFrames);
    }
    EXPECT_FALSE(child.sees("Balls/Yes/Ball"));
    // A run without a miss keeps this label; the test below, with its misses, ends on "Play
    // Again".
    EXPECT_EQ(child.textOf("End/replay/Label"), "replay");
    const float startX = child.node("Walker0").localPosition().x;
    child.wait(1);
    EXPECT_GT(child.node("Walker0").localPosition().x, startX) << "the parade walks";
    EXPECT_FALSE(child.sees("End"));
    // Counted from 1 s into the parade, which makes about 10.5 s from the win sound to the report.
    EXPECT_NEAR(child.until("host IDFinish"), 9.5, kFrames);
    EXPECT_TRUE(child.sees("End"));
    EXPECT_TRUE(child.node("Play").isShown()) << "the play page stays under the end page";
    EXPECT_EQ(child.countOf("sound no"), 0);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(PreStarters01_06, AWrongBallIsTriedAgainWithoutLimit) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    for (int miss = 0; miss < 3; ++miss) {
        burst(child, rightBall(child) == "Yes" ? "No" : "Yes");
        const float tapped = child.now();
        EXPECT_NEAR(child.until([&] { return child.sees("Mark/Wrong"); }), 0.5, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 2, kFrames);
        // The mark takes 0.5 s and the new try opens 2 s later. Three rounds with the same times
        // show that no limit on misses sets in.
        EXPECT_NEAR(child.now() - tapped, 2.5, kFrames);
    }
    EXPECT_EQ(child.countOf("sound effect"), 1) << "still the first turn";
    for (int turn = 0; turn < kTurns; ++turn) {
        child.awaitTurn();
        burst(child, rightBall(child));
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
    }
    EXPECT_EQ(child.textOf("End/replay/Label"), "Play Again");
    child.until("host IDFinish");
    child.tap("replay");
    child.wait(1);
    EXPECT_TRUE(child.canTap("start"));
}

} // namespace
} // namespace lessons::prestarters01_06
