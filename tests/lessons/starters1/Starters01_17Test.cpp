/*
 * Plays the lesson as a simulated child would: the question is read off the speech bubble, the
 * matching picture is tapped, and the tests check when sounds, copies and the next turn come.
 * Playtest supplies both the actions and the elapsed seconds, so the checks depend on running in
 * order. The first test follows six right answers, the second a turn with a single step, and the
 * third a turn lost to wrong taps and then the closing replay of the finish cards.
 */
#include "lessons/starters1/Starters01_17.h"

#include "core/events/ZQKEvent.h"
#include "core/sound/SoundSources.h"
#include "lessons/prestarters/TwoTapPlay.h"

namespace lessons::starters01_17 {
namespace {

using namespace twotap;

constexpr const char* kId = "gamesst1_Starters0117";
constexpr float kFrames = 0.1F;
constexpr int kTurns = 6;
// The order matters: a word's index here is also its index in the clip lists and the number of its
// Show node, and with ISNORANDOM set it is the turn order too.
const List<std::string> kWords = {"ball", "car", "boat", "plane", "teddy", "kite"};
constexpr int kStill = 5; ///< The one thing without a scene animation.

/// "Where's the ball?"
std::string asked(const Playtest& child) {
    // Cuts the sentence down to its word, so "Where's the ball?" gives "ball", which must be
    // spelled as in kWords for indexOf to find it.
    return replaceAll(replaceAll(trimmed(child.textOf("Speech/Label")), "Where's the ", ""), "?", "");
}

Node& finish(const Playtest& child, int turn) {
    return child.node(concat("Finish", turn));
}

TEST(Starters01_17, EachThingIsFoundOnceAndItsCopyIsKeptInItsPlace) {
    Playtest child(kId);
    child.tap("start");
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames);
    for (int turn = 0; turn < kTurns; ++turn) {
        const std::string word = asked(child);
        const int thing = kWords.indexOf(word);
        // Exactly one speaker may be visible, and already at this moment, since the expected wait
        // is 0.
        EXPECT_NEAR(child.until([&] { return child.sees("Asker0") != child.sees("Asker1"); }), 0, kFrames);
        EXPECT_NEAR(child.until("sound Where's the " + word), 2.9, kFrames) << "asked 0.5 s in, after 2.4 s";
        EXPECT_TRUE(ZQKEvent::Gamelock) << "the input opened before the question";
        const DataEditorMore& data = *child.find<Starters01_17>().dataEditor;
        const ClipContent& bank = data.wordLists.clip[0];
        EXPECT_EQ(data._soundManager->soundSources[SoundSources::kReading]->clip,
                  (child.sees("Asker0") ? bank.clipTwo : bank.clipThree)[thing])
            << "the speaker shown asks in their own voice";

        const int yeses = child.countOf("sound yes");
        child.tap(pictureOf(child, word));
        const float tapped = child.now();
        if (thing == kStill) {
            EXPECT_EQ(child.countOf("sound yes"), yeses + 1);
            EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 1; }), 1, kFrames);
            // Index kSceneOwnChildren is the first child after the card's own, so it is the filed
            // copy; the kite's lies where child 1 is, the others' where child 0 is.
            EXPECT_EQ(finish(child, turn).child(kSceneOwnChildren).localPosition(),
                      finish(child, turn).child(1).localPosition());
        } else {
            EXPECT_TRUE(child.sees(concat("Show", thing)));
            EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 1; }), 4, kFrames);
            EXPECT_EQ(child.countOf("sound yes"), yeses) << "a thing that comes to life gets no mark";
            EXPECT_EQ(finish(child, turn).child(kSceneOwnChildren).localPosition(),
                      finish(child, turn).child(0).localPosition());
            child.tap(pictureOf(child, word)); // It stayed, and can be tapped again.
        }
        EXPECT_EQ(child.node("Plate").child(kPlateOwnChildren).localPosition(),
                  child.node("SecondPlace").localPosition())
            << "the collector's one place";
        // The second tap on a thing that moved must not have filed a second copy.
        EXPECT_EQ(finish(child, turn).childCount(), kSceneOwnChildren + 1);
        EXPECT_EQ(finish(child, turn).child(kSceneOwnChildren).get<ItemClick>()->id, word);
        child.until([&] { return copiesOnPlate(child) == 0; });
        EXPECT_NEAR(child.now() - tapped, thing == kStill ? 2.25 : 7.5, kFrames);
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
        // Counted from the first tap: the turn after the kite starts at 3.5 + 0.5 = 4 s and the
        // turn after a moving thing at 10 + 0.5 = 10.5 s, while the last turn reaches the win
        // sound after 6 or 12.5 s.
        EXPECT_NEAR(child.now() - tapped, (thing == kStill ? 3.5 : 10) + (turn < kTurns - 1 ? 0.5 : 2.5), kFrames);
    }
    EXPECT_FALSE(ZQKEvent::Gamelock);
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_EQ(child.textOf("replay"), "Play Again") << "this board's caption is reversed";
}

TEST(Starters01_17, AOneStepTurnLeavesTheCuesOfItsScene) {
    Playtest child(kId);
    child.find<Starters01_17>().ISNORANDOM = true;
    // The cues start out in opposite states, so a lasting change to either one would show at the
    // end.
    Node& firstCue = Node::create("Cue", child.node("StepOne"));
    Node& secondCue = Node::create("Cue", child.node("StepTwo"));
    firstCue.show();
    secondCue.hide();
    child.tap("start");
    for (int turn = 0; turn < kStill; ++turn) {
        child.awaitTurn();
        child.tap(pictureOf(child, kWords[turn]));
        child.until("sound effect");
    }
    child.awaitTurn();
    child.tap(pictureOf(child, kWords[kStill])); // Its pointer lands as a first step's would.
    child.until([&] { return copiesOnPlate(child) == 1; });
    child.wait(kFrames);
    EXPECT_FALSE(secondCue.isShown()) << "a lesson of one step has no cues";
    child.until("sound win");
    EXPECT_TRUE(firstCue.isShown());
    EXPECT_FALSE(secondCue.isShown());
}

TEST(Starters01_17, TheThirdWrongTapEndsTheTurnWithNothingFiled) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    const std::string word = asked(child);
    const std::string wrong = word == "ball" ? "car" : "ball";
    for (int miss = 0; miss < 3; ++miss) {
        child.wait(1);
        child.tap(pictureOf(child, wrong));
    }
    const float limit = child.now();
    EXPECT_EQ(child.countOf("sound no"), 3);
    child.tap(pictureOf(child, word));
    EXPECT_FALSE(child.heard("yes")) << "the turn was decided";
    child.until("sound effect");
    EXPECT_NEAR(child.now() - limit, 3 + 1 + 1.25 + 0.5, kFrames);
    EXPECT_EQ(finish(child, 0).childCount(), kSceneOwnChildren);

    // Turn 0 is lost, so the right answers start at turn 1.
    for (int turn = 1; turn < kTurns; ++turn) {
        child.tap(pictureOf(child, asked(child)));
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
    }
    // The replay has reached the lost turn when its card is up while the line is still empty; the
    // next wait runs on to the first card that has a word.
    child.until([&] { return child.textOf("Line0").empty() && child.sees("Finish0"); });
    EXPECT_FALSE(child.get<Image>("Line0").isEnabled()) << "the missed turn's step leaves no empty bubble";
    child.until([&] { return !child.textOf("Line0").empty(); });
    child.frames(1);
    EXPECT_TRUE(child.get<Image>("Line0").isEnabled()) << "a found thing's word comes in its bubble";
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_TRUE(child.sees("Finish0/First/Missed")) << "the missed turn's card shows an empty slot";
    for (int turn = 1; turn < kTurns; ++turn) {
        EXPECT_FALSE(child.sees(concat("Finish", turn, "/First/Missed"))) << "turn " << turn;
    }
}

} // namespace
} // namespace lessons::starters01_17
