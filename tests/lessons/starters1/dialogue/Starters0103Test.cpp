/*
 * Runs the pen dialogue once from the help page to the host call. Right and wrong pops drive the
 * lines forward, while the animator states of both puppets and the bell and the visibility of the
 * held pencil are checked at set times after a line's sound. The replay is then timed line by
 * line. Times count from the previous wait, so steps cannot be reordered freely.
 */
#include "templates/dialogue/DialoguePlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using namespace dialogueplay;

constexpr float kFrames = 0.06F;
constexpr const char* kSample = "gamesst1_Starters0103";

std::string stateOf(Playtest& child, std::string_view name) {
    return child.get<Animator>(name).state();
}

/// Whether the puppet has the pencil in hand.
bool holds(Playtest& child, std::string_view who) {
    return child.sees(concat(who, "/Puppet/PuppetFigure/PuppetBody/PuppetArmRight/PuppetHeld"));
}

TEST(PenDialogue, ThePenChangesHandsAtItsLineTheBellRingsAtGoodbyeAndTheReplaySkipsEverySecondLine) {
    Playtest child(kSample);
    child.tap("help");
    child.until([&] { return child.sees("close"); });
    child.tap("close");
    child.tap("start");
    EXPECT_NEAR(child.until("Label Let's "), 2, kFrames);
    EXPECT_NEAR(child.until("sound line0"), 3, kFrames);
    EXPECT_NEAR(child.until("sound line0"), 4 + 2.5F, kFrames);
    EXPECT_EQ(stateOf(child, "Bell"), "one");
    child.wait(kFrames);
    EXPECT_TRUE(child.sees("Bubbles/Right"));
    EXPECT_EQ(stateOf(child, "Bazu"), "Speak");
    EXPECT_FALSE(holds(child, "Bazu"));

    EXPECT_NEAR(child.awaitTurn(), 5 + 2.5F, 2 * kFrames);
    EXPECT_TRUE(child.sees("Bubbles/Left"));
    EXPECT_NEAR(child.until("sound tick"), 2.5F, kFrames);
    pop(child, "Good");
    const int ticks = child.countOf("sound tick");
    EXPECT_NEAR(child.awaitTurn(), 1, kFrames);
    pop(child, "let's");
    EXPECT_EQ(stateOf(child, "Play/Face"), "sad");
    EXPECT_NEAR(child.awaitTurn(), 2.5F, kFrames);
    // One tick in the 3.5 s since "Good" was popped, wrong pop included; finishing the line then
    // adds none.
    EXPECT_EQ(child.countOf("sound tick"), ticks + 1);
    popLine(child, "idea, let's draw!");
    EXPECT_EQ(child.countOf("sound tick"), ticks + 1);

    popLine(child, "What do you need?");
    popLine(child, "I need a pen.");
    EXPECT_NEAR(child.until("sound line4"), 1, kFrames);
    EXPECT_NEAR(child.until("sound line5"), 5.5F + 2.5F, kFrames);
    child.wait(kFrames);
    EXPECT_EQ(stateOf(child, "Tolmo"), "handPen");
    EXPECT_EQ(stateOf(child, "Bazu"), "move");
    EXPECT_TRUE(holds(child, "Tolmo"));
    child.wait(3.5F);
    EXPECT_EQ(stateOf(child, "Bazu"), "PenSpeak");
    EXPECT_TRUE(holds(child, "Bazu"));
    EXPECT_FALSE(holds(child, "Tolmo"));
    child.wait(2.5F);
    EXPECT_EQ(stateOf(child, "Bazu"), "PenNormal");

    popLine(child, "Thank you, Tolmo!");
    popLine(child, "Look at my picture!");
    child.until("sound line9");
    child.wait(kFrames);
    EXPECT_EQ(stateOf(child, "Tolmo"), "byebye");
    EXPECT_EQ(stateOf(child, "Bazu"), "bye");
    EXPECT_NEAR(child.until([&] { return stateOf(child, "Bell") == "Normal"; }), 2.5F - kFrames, kFrames);

    EXPECT_NEAR(child.until("sound line0"), 2.5F, kFrames);
    const int lines = child.countOf("sound line");
    for (const char* line : {"sound line2", "sound line4", "sound line6", "sound line8", "sound win"}) {
        EXPECT_NEAR(child.until(line), 6.25F, kFrames) << line;
    }
    // Four sounds in four steps: an odd line played in between would raise the count.
    EXPECT_EQ(child.countOf("sound line"), lines + 4);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5F, kFrames);
    EXPECT_TRUE(child.sees("TheEnd"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

} // namespace
} // namespace lessons
