/*
 * Plays a lesson about six family members, who are asked for in an order that the lesson draws
 * itself. The tests read that order from the lesson's own fields to know whom to tap, and wait for
 * its ILook flag to drop before they do. A right tap leads to a result page, in some cases with a
 * greeting, and after the sixth comes a roll call in the order asked. A wrong tap saddens the
 * family for a moment and leaves the same member to be found. The instructions are tested apart,
 * without starting the game.
 */
#include "lessons/prestarters/older/pre05/Game_pre05.h"

#include "engine/animation/Animator.h"
#include "support/Playtest.h"

namespace lessons::pre05 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamespre_Pre05";
constexpr float kFrames = 0.1F;
// The order is part of the test: the lesson's drawn numbers are indexes into this list, and the
// greetings depend on them, with the parents at 2 and 3 and the grandparents at 4 and 5.
const std::vector<std::string> kMembers{"brother", "sister", "mom", "dad", "grandpa", "grandma"};

std::string member(std::string_view id) {
    return concat("Family/", id);
}

Game_pre05& lesson(Playtest& child) {
    return child.get<Game_pre05>("Lesson");
}

// Goes through two steps: _count picks the place in the drawn order, and the number there picks
// the name. If that number is 3, the answer is "dad". Once the sixth turn is over there is no next
// member to ask for, so the test stops calling it there.
std::string wanted(Playtest& child) {
    const Game_pre05& game = lesson(child);
    return kMembers[game.randoms[game._count]];
}

// ILook is true while taps are not taken, so the input is open once it turns false.
float awaitOpen(Playtest& child) {
    return child.until([&] { return !lesson(child).ILook; });
}

std::string moodOf(Playtest& child, std::string_view id) {
    return child.get<Animator>(member(id)).state();
}

TEST(Game_pre05, EachRightTapShowsTheMemberAndTheRollCallFollowsTheOrderAsked) {
    Playtest child(kId);
    child.tap("start");
    // Collected turn by turn, because the roll call has to repeat this order and not that of
    // kMembers.
    std::vector<std::string> order;
    for (int turn = 0; turn < 6; ++turn) {
        awaitOpen(child);
        const std::string id = wanted(child);
        order.push_back(id);
        EXPECT_TRUE(child.heard(id));
        EXPECT_TRUE(child.sees(concat("Popup/Words/", id))) << "only its word in the popup";
        child.tap(member(id));
        const float tapped = child.now();
        EXPECT_TRUE(lesson(child).ILook);
        EXPECT_TRUE(child.sees("Smile"));
        EXPECT_TRUE(child.heard("yes"));
        child.until([&] { return child.sees("Result"); });
        EXPECT_NEAR(child.now() - tapped, 2, kFrames);
        EXPECT_TRUE(child.sees(concat("Result/Pictures/", id)));
        EXPECT_FALSE(child.sees("Family"));
        const int index = static_cast<int>(std::ranges::find(kMembers, id) - kMembers.begin());
        EXPECT_EQ(child.node("Greeting").isShown(), index >= 2) << "the parents and grandparents greet";
        if (index >= 2) {
            child.wait(0.6F);
            EXPECT_EQ(child.sees("Greeting/Hi"), index < 4);
            EXPECT_EQ(child.sees("Greeting/Hello"), index >= 4);
            // Starts with mom, who has index 2, hence the subtraction below: grandma at 5 uses
            // clip 3. The condition around it keeps the brother and sister from giving a negative
            // index.
            const char* clips[] = {"mom says hi", "dad says hi", "grandpa says hello", "grandma says hello"};
            EXPECT_TRUE(child.heard(clips[index - 2]));
        }
        if (turn < 5) {
            // The wanted member changes when the lesson moves to its next turn, which is 2 s
            // before the new prompt is heard.
            child.until([&] { return wanted(child) != id; });
            EXPECT_NEAR(child.now() - tapped, 5, kFrames) << "2 s, then 3 s of the result";
            child.until([&] { return child.heard(wanted(child)); });
            EXPECT_NEAR(child.now() - tapped, 7, kFrames) << "then 1.5 s and 0.5 s more to the prompt";
        }
    }
    // The roll call: the members grow back one by one, each with its word, in the order asked.
    child.until([&] { return child.node(member("brother")).localScale().x == 0; });
    // The clock starts as the members shrink to nothing. Their words then follow every 2.5 s, at
    // 0.5, 3, 5.5, 8, 10.5 and 13 s.
    const float rollCall = child.now();
    for (int step = 0; step < 6; ++step) {
        child.until("sound " + order[step]);
        EXPECT_NEAR(child.now() - rollCall, 2.5 * step + 0.5, kFrames);
        EXPECT_TRUE(child.node(concat("Popup/Words/", order[step])).isShown());
    }
    // A tap while the roll call has the input open is not judged.
    awaitOpen(child);
    const int yeses = child.countOf("sound yes");
    child.tap(member(order[0]));
    child.tap(member(order[1]));
    EXPECT_EQ(child.countOf("sound yes"), yeses);
    EXPECT_EQ(child.countOf("sound no"), 0);
    child.until([&] { return child.canTap("replay"); });
    // Six steps of 2.5 s make 15 s; the fireworks come 2.5 s later, and the host is told at 18 s.
    EXPECT_NEAR(child.now() - rollCall, 15, kFrames);
    child.until([&] { return child.node("Fireworks").isShown(); });
    EXPECT_NEAR(child.now() - rollCall, 17.5, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    child.tap("replay");
    // The second entry for the scene shows that replay loads it anew, after which the start button
    // is back and the game is out of sight.
    child.until([&] { return child.countOf("scene Pre05") == 2; });
    child.until([&] { return child.canTap("start"); });
    EXPECT_FALSE(child.sees("Game"));
}

TEST(Game_pre05, AWrongTapSaddensTheWholeFamilyForAMoment) {
    Playtest child(kId);
    child.tap("start");
    awaitOpen(child);
    const std::string id = wanted(child);
    // Takes the first member of the list unless that is the one asked for, so the tap is wrong
    // whatever was drawn.
    const std::string wrong = id == kMembers[0] ? kMembers[1] : kMembers[0];
    child.tap(member(wrong));
    const float tapped = child.now();
    EXPECT_TRUE(child.sees("Sad"));
    EXPECT_TRUE(child.heard("no"));
    for (const std::string& each : kMembers) {
        EXPECT_EQ(moodOf(child, each), "sad");
    }
    EXPECT_EQ(child.node("Popup").localScale().x, 0);
    // The right member, tapped too early: it must neither count nor shorten the 3 s of sadness.
    child.tap(member(id));
    EXPECT_FALSE(child.heard("yes")) << "nothing is taken while the family is sad";
    awaitOpen(child);
    EXPECT_NEAR(child.now() - tapped, 3, kFrames);
    EXPECT_FALSE(child.sees("Sad"));
    EXPECT_EQ(moodOf(child, id), "normal");
    // The popup is back at full size about a second after the input opens, so this waits slightly
    // longer than that.
    child.wait(1.05F);
    EXPECT_NEAR(child.node("Popup").localScale().x, 1, 0.01F) << "the popup comes back, and the prompt does not";
    // Still the one prompt from the start of the turn.
    EXPECT_EQ(child.countOf("sound " + id), 1);
    child.tap(member(id));
    EXPECT_TRUE(child.heard("yes")) << "misses are unlimited";
}

TEST(Game_pre05, TheInstructionsReadThemselvesAndStopWhenClosed) {
    Playtest child(kId);
    EXPECT_FALSE(child.sees("HelpPopup"));
    child.tap("Help");
    EXPECT_TRUE(child.sees("HelpPopup"));
    EXPECT_TRUE(child.heard("help"));
    child.tap("Close");
    EXPECT_FALSE(child.sees("HelpPopup"));
    // Hiding the popup is not enough: the voice has to stop as well, or it would go on reading
    // over the game.
    EXPECT_FALSE(child.get<AudioChannel>("Narration").isPlaying());
}

} // namespace
} // namespace lessons::pre05
