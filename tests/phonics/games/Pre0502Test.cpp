/*
 * Checks the round game in which two clouds swap places as the word is said and a tapped item
 * flies to its picture. The first test finds each word, the second gives three of the four up, and
 * both compare the finish with what was found. Here the gate opens well before the first word is
 * spoken, so the tests read the asked word from the game's currentName instead of waiting to hear
 * it.
 */
#include "RoundPlay.h"
#include "core/ShuffleArray.h"
#include "core/nodeLists.h"

namespace lessons {
namespace {

using namespace roundplay;
using testing::ElementsAre;

constexpr const char* kGame = "phonics_LetterS";
constexpr int kWords = 4;

// The clouds are listed in a fixed order by name, so a swap shows up as the same two positions
// reversed.
List<Vec3> cloudPlaces(Playtest& child) {
    return {child.node("Cloud0").position(), child.node("Cloud1").position()};
}

TEST(Pre0502, TheCloudsTradePlacesAsTheWordComesAndARightItemFliesToItsPicture) {
    Playtest child(kGame);
    const float started = tapStart(child);
    EXPECT_EQ(child.get<Label>("Items/sun/Word").text(), "<color=red>s</color><color=blue>un</color>");
    const List<Ref<Node>> items = child.node("Items").children();
    const List<Vec3> authored = localPositionsOf(items);
    const List<Vec3> clouds = cloudPlaces(child);
    awaitGate(child);
    EXPECT_NEAR(child.now() - started, 1.25, kFrame);
    const std::string word = child.find<RoundGame>().currentName;
    // This wait ends 2 s after the start, when the hint is already throbbing but the word, due at
    // 5 s, has not been said.
    child.wait(0.75F);
    EXPECT_LT(scaleOf(child, word), 0.95F) << "the asked item throbs as a hint";
    EXPECT_EQ(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - started, 5, kFrame) << "the word first comes with the clouds";
    child.wait(0.6F);
    EXPECT_THAT(cloudPlaces(child), ElementsAre(clouds[1], clouds[0]));
    EXPECT_FLOAT_EQ(scaleOf(child, word), 1);

    const std::string target = targetOf(child, word);
    EXPECT_FALSE(child.sees(target));
    // The item's place is kept before the tap, because it will sit on its picture while hidden and
    // has to come back here when the round closes.
    const Vec3 place = child.node(word).position();
    child.tap(word);
    const float found = child.now();
    EXPECT_TRUE(child.heard("yes"));
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(word).localPosition());
    EXPECT_TRUE(child.sees(target));
    EXPECT_NEAR(child.until("sound " + word), 0.5, kFrame);
    EXPECT_FALSE(child.node(word).isVisible());
    EXPECT_EQ(child.node(word).position(), child.node(target).position());
    child.until([&] { return child.node(word).isVisible(); });
    EXPECT_NEAR(child.now() - found, 3.5, kFrame);
    EXPECT_EQ(child.node(word).position(), place);
    EXPECT_NEAR(child.timeOf("sound whoosh"), child.now(), kFrame);
    // The two calls are the one that came with the clouds and the one 0.5 s after the tap. The
    // closed gate must hold back the loop for both the voice and the swap.
    EXPECT_EQ(child.countOf("sound " + word), 2) << "a tick while the gate is closed says nothing";
    EXPECT_THAT(cloudPlaces(child), ElementsAre(clouds[1], clouds[0])) << "nor moves the clouds";
    awaitGate(child);
    // The round closes 3.5 s after the tap and the gate needs a further 1.25 s, the same delay as
    // after the start.
    EXPECT_NEAR(child.now() - found, 4.75, kFrame);
    EXPECT_TRUE(child.sees(target)) << "a found picture stays";

    std::vector<std::string> asked{word};
    for (int round = 1; round < kWords; ++round) {
        asked.push_back(playRound(child));
    }
    EXPECT_EQ(localPositionsOf(items), authored) << "the items never change places";
    // 3.5 s close the last round and two steps of 2.5 s lead to the win sound, 8.5 s in total. The
    // last round has no wipe of its own, so the count below is 1 + 3 + 1 = 5.
    EXPECT_NEAR(child.until("sound win"), 3.5 + 2.5 + 2.5, kFrame);
    EXPECT_EQ(child.countOf("sound whoosh"), 1 + (kWords - 1) + 1) << "the opening, between rounds, and the finish";
    expectQuickParade(child, asked, 2.5 + 2 * kWords, 0.5);
}

TEST(Pre0502, AMissReopensTheRoundInSilenceAndAWordGivenUpStaysOffTheFinish) {
    Playtest child(kGame);
    child.tap("start");
    awaitGate(child);
    const std::string word = child.find<RoundGame>().currentName;
    // The tap comes as the gate opens, 1.25 s after the start and before the word is due at 5 s.
    // This is what lets the later check ask that the word has not been heard at all.
    const std::string wrong = child.tapOtherThan(word);
    const float missed = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(wrong).localPosition());
    EXPECT_NEAR(child.until("sound no"), 0, kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - missed, 2.5, kFrame);
    EXPECT_FALSE(child.heard(word)) << "the retry is silent";
    child.tapOtherThan(word);
    awaitGate(child);
    child.tapOtherThan(word);
    const float gaveUp = child.now();
    child.wait(2.4F);
    EXPECT_FLOAT_EQ(scaleOf(child, word), 1) << "the hint is taken back";
    awaitGate(child);
    EXPECT_NEAR(child.now() - gaveUp, 2.5 + 1.25, kFrame);
    EXPECT_NE(child.find<RoundGame>().currentName, word);
    EXPECT_FALSE(child.sees(targetOf(child, word)));

    for (int round = 1; round < kWords; ++round) {
        // Round 1 is answered rightly and rounds 2 and 3 are missed three times each. With the
        // first word given up as well, a single word is left for the finish, hence the 2 * 1
        // below.
        playRound(child, round == 1 ? 0 : 3);
    }
    EXPECT_NEAR(child.until("Play Again"), 2.5 + 2.5 + 2.5, kFrame);
    EXPECT_NEAR(untilGrowing(child, "replay"), 2.5 + 2 * 1, kFrame);
    expectQuietEndAndReplay(child, 1, "LetterS");
}

} // namespace
} // namespace lessons
