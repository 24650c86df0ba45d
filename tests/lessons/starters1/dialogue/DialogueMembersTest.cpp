/*
 * Plays dialogue lessons in which some lines are spoken and others are completed by popping word
 * balloons in order. The parameterized tests run the same pause and game over rules on two
 * lessons, with the real sample or with a small scene assembled from the lesson's fixture text.
 * The remaining tests follow one lesson each, checking animator states, sounds and the seconds
 * between them. Each wait starts where the last one ended, so moving a step shifts the expected
 * times after it.
 */
#include "templates/dialogue/DialoguePlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace dialogueplay;

// A fragment of a YAML mapping without its closing brace; the caller puts its own keys in front
// and appends "}". The nodes under play are those named in settings.
constexpr const char* kSwimmingFixture =
    "controller: Starters01_02, settings: {Obgirl: Girl, scenes: Waves}, play: [{name: Girl, Animator: {states: "
    "{still: {}}}}, {name: Waves, Animator: {states: {calm: {}}}}]";

struct Member {
    const char* sample;
    // Needs a last word that is not the third: the test pops the first two in order and then pops
    // the last as a mistake, as "water." is when "the" is due.
    std::vector<std::string> firstBalloonLine;
    const char* fixture; ///< What a small dialogue needs for this controller.
};

class DialogueMembers : public testing::TestWithParam<Member> {};

TEST_P(DialogueMembers, APauseHoldsThroughFeedbackAndGameOverIsFinal) {
    const auto& [sample, words, fixture] = GetParam();
    Playtest child(sample);
    child.tap("start");
    pop(child, words[0]);
    child.tap("pause");
    const int ticks = child.countOf("sound tick");
    const int pops = child.countOf("sound pop");
    // The pause falls right after the first pop, so its feedback may not bring the clock or the
    // balloons back during these twenty seconds.
    child.wait(20);
    EXPECT_EQ(bubble(child), " " + words[0] + " ");
    child.tap("Ball1");
    EXPECT_EQ(child.countOf("sound pop"), pops);
    EXPECT_EQ(child.countOf("sound no"), 0);
    EXPECT_EQ(child.countOf("sound tick"), ticks);

    child.tap("continue");
    EXPECT_EQ(child.countOf("sound tick"), ticks + 1);
    pop(child, words[1]);
    EXPECT_EQ(child.countOf("sound pop"), pops + 1);
    pop(child, words.back());
    EXPECT_EQ(child.countOf("sound no"), 1);

    child.until("sound gameover", 200);
    // The count is taken at the game over sound, so a line that was still scheduled would show up
    // in the minute that follows.
    const int lines = child.countOf("sound line");
    child.wait(60);
    EXPECT_EQ(child.sounds().back(), "gameover");
    EXPECT_EQ(child.countOf("sound line"), lines);
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_FALSE(child.sees("TheEnd"));
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

// A pause during the last pop's feedback lets the line end, and continue then runs the clock into a spoken line, whose
// next steps are already scheduled.
TEST_P(DialogueMembers, GameOverDuringASpokenLineStopsTheDialogue) {
    // Three lines give the case its shape: a popped line to pause in, a spoken line for the
    // two-second clock to run out in, and a third whose text must not appear.
    auto child = Playtest::fixture(
        concat("- {use: theme/dialogue/lesson, title: Hi, seconds: 2, lines: [{bazu: Hi you, ",
               "balloons: true}, {tolmo: Hello there}, {bazu: Bye now, balloons: true}], ", GetParam().fixture, "}"));
    child.tap("start");
    popLine(child, "Hi you");
    child.tap("pause");
    child.until("sound line1");
    child.tap("continue");
    child.until("sound gameover", 10);
    const int lines = child.countOf("sound line");
    child.wait(30);
    EXPECT_EQ(child.countOf("sound line"), lines);
    EXPECT_EQ(child.countOf("textContent Bye"), 0);
    EXPECT_EQ(child.sounds().back(), "gameover");
    EXPECT_TRUE(child.sees("GameOver"));
}

// A new lesson joins by adding a Member here; its fixture must name the controller and supply the
// nodes its settings point to.
INSTANTIATE_TEST_SUITE_P(
    Lessons, DialogueMembers,
    testing::Values(Member{"gamesst1_Starters0102", {"I", "like", "the", "water."}, kSwimmingFixture},
                    Member{"gamesst1_Starters0103",
                           {"Good", "idea,", "let's", "draw!"},
                           "controller: Starters01_03, settings: {checkMoves: [false, false, false], "
                           "Obscenes: Bell}, play: [{name: Bell, Animator: {states: {one: {}}}}]"}));

constexpr const char* kSwimming = "gamesst1_Starters0102";

TEST(SwimmingDialogue, BazuTalksTheGirlSwimsInAtHerLineAndTheReplayShowsHerStill) {
    Playtest child(kSwimming);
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
    // The wait above has already used kFrames of this span, hence the doubled tolerance.
    EXPECT_NEAR(child.awaitTurn(), 4 + 2.5F, 2 * kFrames);
    EXPECT_EQ(bubble(child), "........");
    // The clock stood through the title, the spoken line and the wind, and starts once the balloons are out.
    EXPECT_EQ(child.countOf("sound tick"), 0);
    EXPECT_NEAR(child.until("sound tick"), 2.5F, kFrames);

    popLine(child, "I like the water.");
    child.until("sound line1");
    // The clock must stand from the sound of a finished line until the next balloons can be
    // popped, so the count stays the same.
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

// With one second allowed, a clock that ran during the three lines would show as a tick or a game
// over.
TEST(SwimmingDialogue, WithoutBalloonsTheClockNeverRuns) {
    auto child = Playtest::fixture(concat(
        "- {use: theme/dialogue/lesson, title: Hi, seconds: 1, lines: [{bazu: Hi}, {bazu: Hello}, {bazu: Bye}], ",
        kSwimmingFixture, "}"));
    child.tap("start");
    child.until("host IDFinish", 120);
    EXPECT_EQ(child.countOf("sound tick"), 0);
    EXPECT_EQ(child.countOf("sound gameover"), 0);
    EXPECT_TRUE(child.sees("TheEnd"));
}

TEST(SwimmingDialogue, TheBalloonsDriftOnlyWhileTheyMayBePopped) {
    Playtest child(kSwimming);
    child.tap("start");
    child.until("sound line0");
    child.awaitTurn();
    // Takes the balloons' x positions at the moment of the call, so two snapshots compare equal
    // only if none moved sideways.
    const auto places = [&] {
        std::vector<float> xs;
        for (const Ref<Node>& balloon : child.node("Sky").children()) {
            xs.push_back(balloon->localPosition().x);
        }
        return xs;
    };

    child.tap("pause");
    child.wait(2.5F);
    const std::vector<float> paused = places();
    child.wait(12);
    EXPECT_EQ(places(), paused);
    child.tap("continue");
    child.wait(5.5F);
    EXPECT_NE(places(), paused);

    // The line starts with "I", so this is a mistake; the turn must come back after 0.5 s and the
    // line still start from its first word.
    pop(child, "like");
    EXPECT_EQ(stateOf(child, "Play/Face"), "sad");
    EXPECT_NEAR(child.awaitTurn(), 0.5F, kFrames);
    popLine(child, "I like the water.");
    child.until("sound line1");
    child.wait(2.5F);
    const std::vector<float> done = places();
    child.wait(2.5F);
    EXPECT_EQ(places(), done);
}

constexpr const char* kPen = "gamesst1_Starters0103";

/// Whether the puppet has the pencil in hand.
bool holds(Playtest& child, std::string_view who) {
    return child.sees(concat(who, "/Puppet/PuppetFigure/PuppetBody/PuppetArmRight/PuppetHeld"));
}

TEST(PenDialogue, ThePenChangesHandsAtItsLineTheBellRingsAtGoodbyeAndTheReplaySkipsEverySecondLine) {
    Playtest child(kPen);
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
    // "idea," is due after "Good", so this pop is wrong. The one tick counted below falls within
    // the 1 + 2.5 s since the right pop.
    pop(child, "let's");
    EXPECT_EQ(stateOf(child, "Play/Face"), "sad");
    EXPECT_NEAR(child.awaitTurn(), 2.5F, kFrames);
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
    EXPECT_EQ(child.countOf("sound line"), lines + 4);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5F, kFrames);
    EXPECT_TRUE(child.sees("TheEnd"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

} // namespace
} // namespace lessons
