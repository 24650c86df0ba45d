/*
 * Runs the swimming dialogue against a simulated clock, once from title to host call and once to
 * watch the balloons. Playtest waits for a sound, a label or a condition and returns the seconds
 * that passed, so the checks form a chain in which each time counts from the previous event.
 * Animator states read through stateOf tell who speaks and whether the girl swims or stands still.
 */
#include "templates/dialogue/DialoguePlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using namespace dialogueplay;

// Tolerance in seconds for timed events, and also the short wait that lets the states after a
// sound settle before they are read.
constexpr float kFrames = 0.06F;
constexpr const char* kSample = "gamesst1_Starters0102";

std::string stateOf(Playtest& child, std::string_view name) {
    return child.get<Animator>(name).state();
}

TEST(SwimmingDialogue, BazuTalksTheGirlSwimsInAtHerLineAndTheReplayShowsHerStill) {
    Playtest child(kSample);
    child.tap("start");
    EXPECT_NEAR(child.until("Label Can "), 1, kFrames);
    EXPECT_NEAR(child.until("Label Can you "), 0.5F, kFrames);
    EXPECT_NEAR(child.until("sound line2"), 0.5F, kFrames);
    EXPECT_NEAR(child.until([&] { return stateOf(child, "Waves") == "swim"; }), 5 + 1.25F, kFrames);
    EXPECT_NEAR(child.until("sound line0"), 1.25F, kFrames);
    EXPECT_FALSE(child.sees("Girl"));

    child.wait(1 + kFrames);
    EXPECT_EQ(bubble(child), "Look! This is the sea.");
    EXPECT_EQ(stateOf(child, "Bazu"), "speak");
    EXPECT_NE(stateOf(child, "Tolmo"), "speak");
    EXPECT_NEAR(child.awaitTurn(), 4 + 2.5F, 2 * kFrames);
    EXPECT_EQ(bubble(child), "........");
    // The clock stood through the title, the spoken line and the wind, and starts once the balloons are out.
    EXPECT_EQ(child.countOf("sound tick"), 0);
    EXPECT_NEAR(child.until("sound tick"), 2.5F, kFrames);

    popLine(child, "I like the water.");
    child.until("sound line1");
    const int ticks = child.countOf("sound tick");
    child.awaitTurn();
    EXPECT_EQ(child.countOf("sound tick"), ticks);
    popLine(child, "Can you swim?");
    popLine(child, "The girl can swim.");
    child.until("sound line3");
    const float complete = child.now();
    child.wait(kFrames);
    EXPECT_EQ(stateOf(child, "Bazu"), "speak");
    child.wait(2.5F);
    EXPECT_EQ(stateOf(child, "Bazu"), "PirkHand");
    EXPECT_EQ(stateOf(child, "Tolmo"), "move");
    EXPECT_TRUE(child.sees("Girl"));
    EXPECT_EQ(stateOf(child, "Girl"), "girlSwim");

    child.until("sound line4");
    EXPECT_NEAR(child.now() - complete, 5, kFrames);
    popLine(child, "Let's swim too!");
    child.until("sound line5");
    EXPECT_NEAR(child.until("sound line0"), 5, kFrames);
    EXPECT_FALSE(child.sees("Girl"));
    EXPECT_NEAR(child.until([&] { return child.node("Curtain").localPosition().x == -1200; }), 1, kFrames);

    EXPECT_NEAR(child.until("sound line1"), 6.25F - 1, kFrames);
    for (const char* line : {"sound line2", "sound line3"}) {
        EXPECT_NEAR(child.until(line), 6.25F, kFrames) << line;
    }
    EXPECT_NEAR(child.until([&] { return child.sees("Girl"); }), 1.25F, kFrames);
    EXPECT_EQ(stateOf(child, "Girl"), "still");
    EXPECT_EQ(stateOf(child, "Tolmo"), "move");
    EXPECT_NEAR(child.until("sound line4"), 5, kFrames);
    child.wait(kFrames);
    EXPECT_EQ(stateOf(child, "Bazu"), "PirkHand");
    EXPECT_NEAR(child.until("sound line5"), 6.25F - kFrames, kFrames);
    EXPECT_NEAR(child.until("sound win"), 6.25F, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5F, kFrames);
    EXPECT_TRUE(child.sees("TheEnd"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(SwimmingDialogue, TheBalloonsDriftOnlyWhileTheyMayBePopped) {
    Playtest child(kSample);
    child.tap("start");
    child.until("sound line0");
    child.awaitTurn();
    const auto places = [&] {
        std::vector<float> xs;
        for (const Ref<Node>& balloon : child.node("Sky").children()) {
            xs.push_back(balloon->localPosition().x);
        }
        return xs;
    };

    child.tap("pause");
    // Lets 2.5 s of the pause go by before the first snapshot; from then on twelve seconds may not
    // move a balloon.
    child.wait(2.5F);
    const std::vector<float> paused = places();
    child.wait(12);
    EXPECT_EQ(places(), paused);
    child.tap("continue");
    child.wait(5.5F);
    EXPECT_NE(places(), paused);

    // Out of order, as "I" comes first; a wrong pop costs 0.5 s but leaves the whole line to be
    // popped.
    pop(child, "like");
    EXPECT_EQ(stateOf(child, "Play/Face"), "sad");
    EXPECT_NEAR(child.awaitTurn(), 0.5F, kFrames);
    popLine(child, "I like the water.");
    child.until("sound line1");
    child.wait(2.5F);
    // With the line complete the balloons must stand again, though the game is not paused.
    const std::vector<float> done = places();
    child.wait(2.5F);
    EXPECT_EQ(places(), done);
}

} // namespace
} // namespace lessons
