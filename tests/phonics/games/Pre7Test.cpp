/*
 * Checks a round game that shows only some of its items at a time, through the phonics_LetterG
 * scene and two small scenes written inline. The item places are read with slotsOf before the
 * first round moves anything, and later rounds are held against them. Times count from the tap or
 * sound that begins a phase, so the waits must run in the order written. The first two tests cover
 * the winning and the losing path, the last two a row of two and a setting that cannot be met.
 */
#include "phonics/games/Pre7.h"
#include "RoundPlay.h"
#include "phonics/games/MascotRoundGame.h"

namespace lessons {
namespace {

using namespace roundplay;
using testing::ElementsAre;

constexpr const char* kGame = "phonics_LetterG";
constexpr int kWords = 5;
constexpr int kShown = 4;
const Vec3 kParked{50000, 0, 0};

/// The round's items stand on the first items' places, the asked one among them but never on the last, and the rest
/// are parked far away.
void expectRoundOnSlots(Playtest& child, const List<Vec3>& slots) {
    // The answer is looked up by currentName at the moment of the call, so call this once the gate
    // is open and before the round is answered.
    const RoundGame& game = child.find<RoundGame>();
    int onSlots = 0;
    for (const Ref<Node>& item : game.GameItems) {
        const bool onSlot = slots.contains(item->position());
        onSlots += static_cast<int>(onSlot);
        EXPECT_TRUE(onSlot || item->position() == kParked) << item->name();
    }
    EXPECT_EQ(onSlots, static_cast<int>(slots.size()));
    const Vec3 answer = child.node(game.currentName).position();
    EXPECT_TRUE(slots.contains(answer));
    EXPECT_NE(answer, slots.back()) << "the answer never takes the last slot";
}

// Keeps positions and not nodes, because the items are moved from round to round. It has to run
// while they still stand where the scene put them, and count must not exceed the number of
// GameItems.
List<Vec3> slotsOf(Playtest& child, int count) {
    List<Vec3> slots;
    for (int i = 0; i < count; ++i) {
        slots.push_back(child.find<RoundGame>().GameItems[i]->position());
    }
    return slots;
}

TEST(Pre7, AFewItemsARoundTheWordLoopRunsOnAndTheEndStopsAllThatMoves) {
    Playtest child(kGame);
    EXPECT_NEAR(child.until("sound intro"), 0.5, kFrame) << "under the start panel";
    const List<Vec3> slots = slotsOf(child, kShown);
    const Color authored = child.get<Image>("Play").color;
    child.tap("start");
    const float started = child.now();
    awaitGate(child);
    EXPECT_NEAR(child.now() - started, 2, kFrame);
    const RoundGame& game = child.find<RoundGame>();
    std::string word = game.currentName;
    EXPECT_NEAR(child.timeOf("sound " + word), child.now(), kFrame) << "said as the round opens";
    EXPECT_EQ(child.get<Label>("Word0").text(), "<color=red>g</color><color=blue>oat</color>");
    expectRoundOnSlots(child, slots);
    EXPECT_EQ(child.get<Image>("Play").color, authored) << "the first round keeps the panel's colour";
    child.until("sound " + word);
    child.until("sound " + word);
    EXPECT_NEAR(child.now() - started, 6, kFrame) << "the loop, started a second in";

    child.tap(word);
    const float found = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(word).localPosition() + RoundRules::kAside);
    EXPECT_NEAR(child.until([&] { return seesMascot(child); }), 1, kFrame);
    EXPECT_EQ(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - found, 5, kFrame) << "after the mascot, and the loop did not stop for the answer";
    awaitGate(child);
    EXPECT_NEAR(child.now() - found, 8, kFrame);
    const auto& mascotGame = child.find<MascotRoundGame>();
    EXPECT_EQ(child.get<Image>("Play").color,
              mascotGame.colors[ShuffleArray::findIdbyContent(game.currentName, game.contents)]);
    // One word of five is found: 2.6 * 100 / 5 = 52.
    EXPECT_NEAR(child.node("Line").size().x, 2.6F * 100 / kWords, 0.1);
    expectRoundOnSlots(child, slots);

    for (int round = 1; round < kWords; ++round) {
        playRound(child);
        // No gate opens after the last word, so awaiting one there would wait in vain. With the
        // checks above, this covers all five rounds: the first two before the loop, the other
        // three here.
        if (round < kWords - 1) {
            awaitGate(child);
            expectRoundOnSlots(child, slots);
        }
    }
    EXPECT_EQ(child.countOf("sound whoosh"), 0) << "the wipe is silent";
    child.until("sound win");
    const float parade = child.now();
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - parade, 1.5 + 1.5 * kWords, kFrame);
    // The fifth word adds nothing to the bar: 260 * 4 / 5 = 208, not 260.
    EXPECT_NEAR(child.node("Line").size().x, 2.6F * 100 * (kWords - 1) / kWords, 0.1) << "not moved after the last";
    EXPECT_FALSE(child.node("replay").isShown());
    // The report comes at 1.5 + 1.5 * 5 = 9 s and the replay button at 2.5 + 2 * 5 = 12.5 s. The
    // word loop must still be pending at the first moment and gone at the second, so the two
    // checks belong on either side of the wait.
    EXPECT_TRUE(game.willPerform("readSoundLoop"));
    child.until([&] { return child.node("replay").isShown(); });
    EXPECT_NEAR(child.now() - parade, 2.5 + 2 * kWords, kFrame);
    EXPECT_FALSE(game.willPerform("readSoundLoop")) << "the end stops the loop";
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Pre7, AMissReopensTheRoundInSilenceAndAReplayOpensOnThePlayPanel) {
    Playtest child(kGame);
    child.tap("start");
    awaitGate(child);
    const std::string word = child.find<RoundGame>().currentName;
    const std::string wrong = child.tapOtherThan(word);
    const float missed = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(wrong).localPosition() + RoundRules::kAside);
    EXPECT_TRUE(seesMascot(child));
    EXPECT_NEAR(child.until("sound no"), 1, kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - missed, 2.5, kFrame);
    // The round opens 2 s after the start and the retry 2.5 s later. That is 4.5 s, ahead of the
    // loop's saying at 6 s that the first test measures, so the opening alone is counted.
    EXPECT_EQ(child.countOf("sound " + word), 1) << "the retry is silent";
    child.tapOtherThan(word);
    awaitGate(child);
    child.tapOtherThan(word);
    const float gaveUp = child.now();
    awaitGate(child);
    // Moving on after the third miss takes half a second longer than a retry: 3 s against 2.5 s.
    EXPECT_NEAR(child.now() - gaveUp, 2.5 + 0.5, kFrame);
    // Round 1 is won and rounds 2 to 4 are given up, which leaves one word for the finish.
    for (int round = 1; round < kWords; ++round) {
        playRound(child, round == 1 ? 0 : 3);
    }
    EXPECT_NEAR(child.until("Play Again"), 2.5 + 2.5 + 2.5, kFrame);
    const float parade = child.now();
    child.until([&] { return child.node("replay").isShown(); });
    // The time grows by 2 s for each word won, and not for each word asked: 4.5 s here, 12.5 s
    // with all five.
    EXPECT_NEAR(child.now() - parade, 2.5 + 2 * 1, kFrame);
    child.wait(30);
    EXPECT_FALSE(child.heard("win"));
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
    child.tap("replay");
    child.until("scene LetterG");
    EXPECT_FALSE(child.sees("start"));
    EXPECT_NEAR(child.until("sound intro"), 0.5, kFrame);
    // Nobody taps start after the replay, so the gate has to open by itself.
    awaitGate(child);
}

// An answer that never takes the last slot has just one place left in a row of two. That is why
// the test can name slots[0] outright, where the four-item scene can only rule out the last.
TEST(Pre7, TwoItemsPutTheAnswerFirstAndAPlainContentItemSwells) {
    Playtest child = Playtest::fixture(R"yaml(
- use: theme/phonics/round-game
  game: Pre7
  title: Two
  words: [goat, grapes, guitar]
  row: 2
  play: [{name: Balls, children: [{name: Ball0}, {name: Ball1}, {name: Ball2}]}]
  settings: {_Chiadoi: 2, contentItem: [Balls/*]}
)yaml");
    const List<Vec3> slots = slotsOf(child, 2);
    const Color authored = child.get<Image>("Play").color;
    child.tap("start");
    for (int round = 0; round < 3; ++round) {
        awaitGate(child);
        const RoundGame& game = child.find<RoundGame>();
        EXPECT_EQ(child.node(game.currentName).position(), slots[0]);
        const std::string ball = concat("Balls/Ball", ShuffleArray::findIdbyContent(game.currentName, game.contents));
        child.tap(game.currentName);
        // Taken a quarter of a second into the swell, which begins 2.5 s after the right tap.
        // Later the scale could be on its way back.
        child.wait(2.5F + 0.25F);
        EXPECT_GT(scaleOf(child, ball), 1.05F) << "on its way to 1.2";
        EXPECT_EQ(child.get<Image>("Play").color, authored) << "no colours, no tint";
    }
    child.until("host IDFinish");
}

TEST(Pre7, MoreItemsARoundThanWordsIsLoggedAndTheRoundNotOpened) {
    Playtest child = Playtest::fixture(R"yaml(
- use: theme/phonics/round-game
  game: Pre7
  title: Too many
  words: [goat, grapes]
  settings: {_Chiadoi: 3}
)yaml");
    child.tap("start");
    child.expectError("the scene asks for 3 items a round, of 2 words");
    // The phonics_LetterG scene opens its first round 2 s after the start, so a gate still closed
    // after 8 s is not merely late.
    child.wait(8);
    EXPECT_FALSE(child.find<RoundGame>().Gamelock);
}

} // namespace
} // namespace lessons
