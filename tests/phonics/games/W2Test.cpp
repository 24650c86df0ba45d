/*
 * Plays the W2 game as a simulated child and checks what is seen, what is heard and when. The
 * longer test records the item positions before the start tap, answers four words, two to a page,
 * and compares later positions with that record. It collects the words in the order they are
 * asked, since that order decides both the slots and the closing row. The shorter test gives words
 * up and compares the timing. Times run from the tap that caused them, so moving a step that lets
 * the clock run changes the expected numbers.
 */
#include "phonics/games/w2.h"
#include "RoundPlay.h"
#include "core/ShuffleArray.h"
#include "core/nodeLists.h"

namespace lessons {
namespace {

using namespace roundplay;
using testing::ElementsAre;

constexpr const char* kGame = "phonics_LetterM";
constexpr int kWords = 4;

struct Page {
    // Construct this before the start tap: the slots are copied from the items as they stand then,
    // while game stays a live reference.
    explicit Page(Playtest& child) : child(child), game(child.find<w2::MainGame>()) {
        for (const Ref<Node>& item : game.AllItems) {
            slots.push_back(item->position());
        }
    }

    // The index in contents also serves gameObjectOthers, finishItems and the label names, where
    // index 0 is Words/Word0.
    int indexOf(const std::string& word) const { return ShuffleArray::findIdbyContent(word, game.contents); }
    std::string otherOf(const std::string& word) const { return game.gameObjectOthers[indexOf(word)]->name(); }
    /// The two words' items on the first slots, and their other pictures on the last.
    void expectHolds(const std::string& first, const std::string& second) const {
        // Slots 0 and 1 belong to the words in the order given, slots 2 and 3 to their others in
        // the same order, so swapped arguments fail.
        const std::vector<std::string> names{first, second, otherOf(first), otherOf(second)};
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(child.node(names[slot]).position(), slots[slot]) << names[slot];
            EXPECT_NEAR(scaleOf(child, names[slot]), 1, 0.01) << names[slot];
        }
    }

    Playtest& child;
    const w2::MainGame& game;
    List<Vec3> slots;
};

/// The clip of the other picture of that name.
std::string clipOf(const std::string& other) {
    // Lower-casing alone would turn BALLON into "ballon", which is not the clip's name.
    return other == "BALLON" ? "balloon" : lowerCase(other);
}

TEST(W2, TwoPagesKeepTheAnswersOnTheFirstSlotsAndAWrongTapSaysWhatItIs) {
    Playtest child(kGame);
    const Page page(child);
    const float started = tapStart(child);
    EXPECT_EQ(child.get<Label>("Word0").text(), "<color=red>m</color><color=blue>ouse</color>");
    awaitGate(child);
    EXPECT_NEAR(child.now() - started, 4, kFrame);
    std::vector<std::string> asked{child.find<RoundGame>().currentName};
    EXPECT_EQ(child.wordHeard(), asked[0]);
    // Still 4 s: the first word is heard as the gate opens, and its repeat follows 4 s later.
    EXPECT_NEAR(child.now() - started, 4, kFrame);
    EXPECT_EQ(child.wordHeard(), asked[0]);
    EXPECT_NEAR(child.now() - started, 8, kFrame);

    const std::string other = page.otherOf(asked[0]);
    child.tap(other);
    EXPECT_TRUE(child.heard(clipOf(other))) << "a wrong tap says what it was";
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(other).localPosition() + RoundRules::kAside);
    EXPECT_NEAR(child.until("sound no"), 1, kFrame);
    // Counted from the "no", so the question comes back 1 + 1.5 = 2.5 s after the wrong tap.
    EXPECT_NEAR(child.until("sound " + asked[0]), 1.5, kFrame);

    child.tap(asked[0]);
    const float found = child.now();
    EXPECT_NEAR(child.until("sound " + asked[0]), 1, kFrame);
    const std::string label = "Words/Word" + std::to_string(page.indexOf(asked[0]));
    EXPECT_FLOAT_EQ(scaleOf(child, label), 1);
    child.wait(0.25F);
    EXPECT_GT(scaleOf(child, label), 1) << "it pulses";
    awaitGate(child);
    // The 5.5 s are 1 s to the word, 2 s to the whoosh and 2.5 s until the gate opens.
    EXPECT_NEAR(child.now() - found, 5.5, kFrame);
    EXPECT_NEAR(child.timeOf("sound whoosh") - found, 3, kFrame);
    asked.push_back(child.find<RoundGame>().currentName);
    page.expectHolds(asked[0], asked[1]);

    // The word has already sounded in its own round, so the count must grow by one; finding it
    // among the sounds would prove nothing.
    const int said = child.countOf("sound " + asked[0]);
    child.tap(asked[0]);
    EXPECT_EQ(child.countOf("sound " + asked[0]), said + 1) << "another word's item says its word";
    awaitGate(child);
    child.tap(asked[1]);
    const float pageOne = child.now();
    child.until([&] { return scaleOf(child, asked[0]) == 0; });
    EXPECT_NEAR(child.now() - pageOne, 1 + 2 + 1, kFrame) << "page two comes a second into the pause";
    awaitGate(child);
    EXPECT_NEAR(child.now() - pageOne, 1 + 2 + 2.5, kFrame);
    asked.push_back(child.find<RoundGame>().currentName);
    child.wait(3);
    const std::string third = asked[2];
    EXPECT_EQ(scaleOf(child, page.otherOf(asked[0])), 0);
    child.tap(third);
    asked.push_back(playRound(child));
    page.expectHolds(third, asked[3]);

    EXPECT_NEAR(child.until("sound win"), 1 + 2 + 2.5 + 2.5, kFrame);
    const float parade = child.now();
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - parade, 0.5 + 2 * kWords, kFrame);
    EXPECT_FALSE(child.sees("replay")) << "the report comes first";
    EXPECT_NEAR(untilGrowing(child, "replay"), 0.5, kFrame);
    const RoundGame& game = child.find<RoundGame>();
    for (int place = 0; place < kWords; ++place) {
        EXPECT_NEAR(child.timeOf("sound " + asked[place]) - parade, 1.5F * place, kFrame);
        // The row follows the order of asking, not that of contents: places 0 to 3 stand at x =
        // -360, -120, 120 and 360.
        EXPECT_FLOAT_EQ(game.finishItems[page.indexOf(asked[place])]->localPosition().x, -360 + 240 * place);
    }
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(W2, AWordGivenUpEndsItsRoundSoonerAndStaysOffTheFinish) {
    Playtest child(kGame);
    child.tap("start");
    playRound(child);
    awaitGate(child);
    const std::string word = child.find<RoundGame>().currentName;
    const float gaveUp = missThrice(child, word, RoundRules::kAside, 1);
    awaitGate(child);
    // One second less than after a right tap, 4.5 s against 5.5 s.
    EXPECT_NEAR(child.now() - gaveUp, 2 + 2.5, kFrame);
    playRound(child);
    playRound(child, 3);
    const float last = child.now();
    child.until([&] { return child.node("Finish").isVisible(); });
    EXPECT_NEAR(child.now() - last, 2 + 2.5, kFrame);
    EXPECT_NEAR(child.until("Play Again"), 2.5, kFrame);
    // Two words remain to be said, which gives 1.5 * 2 + 3 = 6 s. With all four, the test above
    // reaches 8.5 + 0.5 = 9 s, the same sum for four words.
    EXPECT_NEAR(untilGrowing(child, "replay"), 1.5 * 2 + 3, kFrame);
    expectQuietEndAndReplay(child, 2, "LetterM");
}

} // namespace
} // namespace lessons
