/*
 * Checks the round game that asks its six words in their listed order and moves a climber one
 * point along a vine after each round. The tests cover a game with each word found, one with five
 * words given up, the climber's change of look, and a seventh word that has no place in the order.
 * Because the order is fixed, they can name "fish" and "fox" directly where a shuffled game would
 * need to be asked for its word.
 */
#include "phonics/games/Pre11.h"
#include "RoundPlay.h"
#include "core/nodeLists.h"

namespace lessons {
namespace {

using namespace roundplay;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* kGame = "phonics_LetterF";
constexpr int kWords = 6;
// Entry n is where the climber stands after round n, counted from 0, so the list needs one point
// for each of the six words.
const List<Vec3> kVinePoints{{-450, 200, 0}, {-400, 260, 0}, {-300, 400, 0},
                             {100, 400, 0},  {200, 300, 0},  {280, 200, 0}};

TEST(Pre11, TheWordsComeInTheirOrderAndTheClimberMovesOnAfterEachRound) {
    Playtest child(kGame);
    const float started = tapStart(child);
    const RoundGame& game = child.find<RoundGame>();
    const List<Ref<Node>> items = game.GameItems;
    const List<Vec3> authored = localPositionsOf(items);
    EXPECT_NEAR(untilGrowing(child, "fish"), 1, kFrame);
    EXPECT_NEAR(child.now() - started + untilGrowing(child, "fire"), 1 + 5 * 0.4, kFrame);
    EXPECT_EQ(child.wordHeard(), "fish") << "the first word comes first";
    EXPECT_NEAR(child.now() - started, 5, kFrame);
    child.wait(1.25F);
    EXPECT_GT(scaleOf(child, "fish"), 1) << "the hint swells";
    EXPECT_EQ(child.wordHeard(), "fish");
    EXPECT_NEAR(child.now() - started, 9, kFrame);

    const Vec3 place = child.node("fish").position();
    child.tap("fish");
    const float found = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node("fish").localPosition() + RoundRules::kAside);
    EXPECT_TRUE(child.sees(targetOf(child, "fish")));
    EXPECT_NEAR(child.until("sound fish"), 1, kFrame);
    // The word and the hiding of the item belong to the same moment, so some frames are let
    // through before the item is checked as gone.
    child.frames();
    EXPECT_FALSE(child.node("fish").isVisible());
    child.wait(1.25F);
    EXPECT_LT(scaleOf(child, "fish"), 1) << "the found item shrinks five times";
    child.until([&] { return child.node("fish").isVisible(); });
    EXPECT_NEAR(child.now() - found, 3.5, kFrame);
    EXPECT_EQ(child.node("fish").position(), place);
    EXPECT_NEAR(child.timeOf("sound whoosh"), child.now(), kFrame);
    // The climber sets off as the round closes at 3.5 s; 1.05 s later it must stand exactly on its
    // point.
    child.wait(1.05F);
    EXPECT_EQ(child.node("Climber").localPosition(), kVinePoints[0]);
    awaitGate(child);
    EXPECT_NEAR(child.now() - found, 6, kFrame);

    std::vector<std::string> asked{"fish"};
    for (int round = 1; round < kWords; ++round) {
        asked.push_back(playRound(child));
        // Measured from the tap, 4.6 s take in the 3.5 s until the round closes and the climber's
        // move of about a second, yet end before the gate reopens at 6 s.
        child.wait(4.6F);
        EXPECT_EQ(child.node("Climber").localPosition(), kVinePoints[round]);
    }
    EXPECT_THAT(asked, ElementsAreArray(game.contents));
    child.until("sound win");
    // The loop has already waited 4.6 s after the last tap, so the win sound is measured from the
    // latest whoosh and not from that tap.
    EXPECT_NEAR(child.now() - child.timeOf("sound whoosh"), 2.5, kFrame);
    expectQuickParade(child, asked, 0.5 + 2 * kWords, 2.5);
    for (int i = 0; i < items.count(); ++i) {
        EXPECT_LT(distance(items[i]->localPosition(), authored[i]), 0.01F) << "the items never change places";
    }
    EXPECT_FLOAT_EQ(scaleOf(child, "fish"), 0.8F) << "a found item keeps its last shrink";
}

TEST(Pre11, AWrongTapSaysWhatWasTappedAndAWordGivenUpStillMovesTheClimber) {
    Playtest child(kGame);
    child.tap("start");
    awaitGate(child);
    const float gaveUp = missThrice(child, "fish", RoundRules::kAside, 1, true);
    child.wait(2.4F);
    EXPECT_FLOAT_EQ(scaleOf(child, "fish"), 1) << "the hint is taken back";
    // Together with the wait above this makes 3.5 s after the third miss. A word given up closes
    // its round sooner than a found one, so the climber has arrived by then.
    child.wait(1.1F);
    EXPECT_EQ(child.node("Climber").localPosition(), kVinePoints[0]);
    awaitGate(child);
    EXPECT_NEAR(child.now() - gaveUp, 5, kFrame);
    EXPECT_EQ(child.find<RoundGame>().currentName, "fox");
    for (int round = 1; round < kWords; ++round) {
        // Only round 1, "fox", is found. The finish therefore has one word to say, and the button
        // grows after 2 * 1 + 3 = 5 s.
        playRound(child, round == 1 ? 0 : 3);
    }
    EXPECT_NEAR(child.until("Play Again"), 2.5 + 2.5 + 2.5, kFrame);
    EXPECT_NEAR(untilGrowing(child, "replay"), 2 * 1 + 3, kFrame);
    expectQuietEndAndReplay(child, 1, "LetterF");
}

TEST(Pre11, TheClimberChangesItsLookWhenTold) {
    Playtest child(kGame);
    child.tap("start");
    EXPECT_TRUE(child.node("Climber/Bug").isShown());
    EXPECT_FALSE(child.node("Climber/Butterfly").isShown());
    // The change of look is called directly, without playing a round, so the test does not depend
    // on where the climber stands.
    child.get<Pre11::Vines>("Climber").right();
    EXPECT_FALSE(child.node("Climber/Bug").isShown());
    EXPECT_TRUE(child.node("Climber/Butterfly").isShown());
}

TEST(Pre11, ARoundBeyondTheSixthIsLoggedAndNotOpened) {
    Playtest child = Playtest::fixture(R"(
- use: theme/phonics/round-game
  game: Pre11
  title: Seven
  words: [fish, fox, frog, fan, feather, fire, flamingo]
  play:
    - name: Targets
      children:
        - {for: "word in ['fish', 'fox', 'frog', 'fan', 'feather', 'fire', 'flamingo']", use: theme/ui/card, name: Target$index, word: $word, caption: "", width: 80}
    - {name: Climber}
  settings: {ImagesYes: [Targets/*], vine: Climber}
)");
    child.tap("start");
    for (int round = 0; round < 6; ++round) {
        playRound(child);
    }
    // Rounds are counted from 0, so round 6 is the seventh word, "flamingo".
    child.expectError("the scene has no place in the order for round 6");
    // Twice the 6 s that a found word needs to reach the next open gate, so a seventh round would
    // have had time to open. Gamelock is false while no round takes taps.
    child.wait(12);
    EXPECT_FALSE(child.find<RoundGame>().Gamelock);
    EXPECT_FALSE(child.heard("flamingo"));
}

} // namespace
} // namespace lessons
