/*
 * Checks the round game whose items pop up one after another and whose found word is written out
 * in two colours. The first test follows a single round from tap to reopened gate, then plays the
 * rest and checks the parade. The second gives three words up and expects the one found word at a
 * quiet end. Positions are recorded before the items move, so that their return can be compared
 * exactly.
 */
#include "RoundPlay.h"
#include "core/nodeLists.h"

namespace lessons {
namespace {

using namespace roundplay;
using testing::ElementsAre;

constexpr const char* kGame = "phonics_LetterT";
constexpr int kWords = 4;

TEST(Pre10, ItemsPopUpOneByOneAndAFoundWordIsWrittenInColourUntilTheRoundEnds) {
    Playtest child(kGame);
    const float started = tapStart(child);
    const List<Ref<Node>> items = child.find<RoundGame>().GameItems;
    const List<Vec3> authored = localPositionsOf(items);
    EXPECT_NEAR(untilGrowing(child, items[0]->name()), 2, kFrame);
    EXPECT_NEAR(child.now() - started + untilGrowing(child, items[3]->name()), 2 + 3 * 0.4, kFrame);
    const std::string word = child.wordHeard();
    EXPECT_NEAR(child.now() - started, 4, kFrame);
    // The loop repeats every 4 s, at 4 and 8 s after the start; the tap below therefore falls
    // right on the second call.
    EXPECT_EQ(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - started, 8, kFrame);

    const std::string target = targetOf(child, word);
    const Vec3 place = child.node(word).position();
    child.tap(word);
    const float found = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(word).localPosition() + Vec3(50, 10, 0));
    // The item vanishes 0.8 s after the tap, and the word, its picture and the coloured text come
    // together 0.2 s later. The picture is checked as hidden between the two steps.
    EXPECT_NEAR(child.until([&] { return !child.node(word).isVisible(); }), 0.8, kFrame);
    EXPECT_FALSE(child.sees(target));
    EXPECT_NEAR(child.until("sound " + word), 0.2, kFrame);
    EXPECT_TRUE(child.sees(target));
    const Label& result = child.get<Label>("Result");
    // The first letter is red and the rest blue, so "tent" would read as a red t and a blue "ent".
    EXPECT_EQ(result.text(), concat("<color=red>t</color><color=blue>", word.substr(1), "</color>"));
    EXPECT_FLOAT_EQ(scaleOf(child, "Result"), 0.7F);
    child.wait(2);
    EXPECT_FLOAT_EQ(scaleOf(child, "Result"), 1) << "set at full size 2 s on";
    child.until([&] { return child.node(word).isVisible(); });
    EXPECT_NEAR(child.now() - found, 3.5, kFrame);
    EXPECT_EQ(child.node(word).position(), place);
    // The text has to be empty once the round closes, or the old word would still stand there in
    // the next one.
    EXPECT_EQ(result.text(), "");
    EXPECT_NEAR(child.timeOf("sound whoosh"), child.now(), kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - found, 6, kFrame);
    EXPECT_EQ(child.countOf("sound " + word), 3) << "said twice by the loop and once found";
    child.wait(0.5F);
    EXPECT_GT(scaleOf(child, target), 1) << "the found picture swells on into the next round";

    std::vector<std::string> asked{word};
    for (int round = 1; round < kWords; ++round) {
        asked.push_back(playRound(child));
    }
    EXPECT_EQ(localPositionsOf(items), authored);
    // 3.5 s close the round, and 2.5 + 5 s more pass before the win sound: 11 s after the last
    // tap.
    EXPECT_NEAR(child.until("sound win"), 3.5 + 2.5 + 5, kFrame);
    EXPECT_EQ(child.countOf("sound whoosh"), 1 + (kWords - 1) + 1);
    expectQuickParade(child, asked, 0.5 + 2 * kWords, 2.5);
}

TEST(Pre10, MissesBringRetriesWithTheWordAndAWordGivenUpStaysOffTheFinish) {
    Playtest child(kGame);
    child.tap("start");
    awaitGate(child);
    const std::string word = child.wordHeard();
    const float gaveUp = missThrice(child, word, RoundRules::kAside, 1);
    // This stops just short of 2.5 s, so the hint's scale is read before the next round can change
    // it.
    child.wait(2.4F);
    EXPECT_FLOAT_EQ(scaleOf(child, word), 1);
    EXPECT_NE(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - gaveUp, 5, kFrame);
    for (int round = 1; round < kWords; ++round) {
        // A single round is answered rightly, so the replay button comes after one word of 2 s and
        // a further 3 s.
        playRound(child, round == 1 ? 0 : 3);
    }
    EXPECT_NEAR(child.until("Play Again"), 2.5 + 2.5 + 5, kFrame);
    EXPECT_NEAR(untilGrowing(child, "replay"), 2 * 1 + 3, kFrame);
    expectQuietEndAndReplay(child, 1, "LetterT");
}

} // namespace
} // namespace lessons
