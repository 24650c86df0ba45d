/*
 * Plays the phonics_LetterP scene from the start tap to the finish, once with every word found and
 * once with three of the four given up. Each test keeps the moment of a tap or sound and measures
 * later events from it, within kFrame. The steps depend on their order: until, wordHeard and
 * awaitGate move the clock on, and the next time is taken from where they stop.
 */
#include "RoundPlay.h"
#include "core/ShuffleArray.h"
#include "core/nodeLists.h"

namespace lessons {
namespace {

using namespace roundplay;
using testing::ElementsAre;

constexpr const char* kGame = "phonics_LetterP";
constexpr int kWords = 4;

TEST(Pre2901, ARightItemFliesToItsPictureAndComesBackUnseen) {
    Playtest child(kGame);
    const float started = tapStart(child);
    // Read before any item flies, because the check after the last round holds the same nodes
    // against these places.
    const List<Ref<Node>> items = child.node("Items").children();
    const List<Vec3> authored = localPositionsOf(items);
    std::vector<std::string> asked{child.wordHeard()};
    EXPECT_NEAR(child.now() - started, 2.5, kFrame);
    EXPECT_FLOAT_EQ(scaleOf(child, asked[0]), 1) << "the items are never shrunk";
    EXPECT_FALSE(child.sees(targetOf(child, asked[0])));
    EXPECT_EQ(child.wordHeard(), asked[0]);
    EXPECT_NEAR(child.now() - started, 5.5, kFrame);

    const std::string target = targetOf(child, asked[0]);
    const Vec3 place = child.node(asked[0]).position();
    child.tap(asked[0]);
    const float found = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(asked[0]).localPosition());
    EXPECT_TRUE(child.sees(target));
    EXPECT_NEAR(child.until("sound " + asked[0]), 0.5, kFrame);
    EXPECT_EQ(child.node(asked[0]).position(), child.node(target).position());
    child.frames();
    EXPECT_FALSE(child.node(asked[0]).isVisible());
    child.wait(0.5F);
    EXPECT_GT(scaleOf(child, target), 1) << "the picture pulses";
    child.until([&] { return child.node(asked[0]).isVisible(); });
    EXPECT_NEAR(child.now() - found, 3, kFrame);
    EXPECT_EQ(child.node(asked[0]).position(), place);
    EXPECT_FALSE(child.sees(target));
    EXPECT_NEAR(child.timeOf("sound whoosh") - found, 3, kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - found, 5.5, kFrame);
    for (int round = 1; round < kWords; ++round) {
        asked.push_back(playRound(child));
    }
    EXPECT_EQ(localPositionsOf(items), authored);

    // playRound returns at the tap that ends its round, so this wait runs from the last right tap:
    // 5.5 + 2.5 = 8 s.
    EXPECT_NEAR(child.until("sound win"), 5.5 + 2.5, kFrame);
    const float parade = child.now();
    EXPECT_EQ(child.countOf("sound whoosh"), 1 + (kWords - 1) + 1) << "the opening, between rounds, and the finish";
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - parade, 0.5 + 2.5 * kWords, kFrame);
    EXPECT_FALSE(child.sees("replay")) << "the report comes first with four words";
    EXPECT_NEAR(untilGrowing(child, "replay"), 0.5, kFrame);
    const RoundGame& game = child.find<RoundGame>();
    for (int place = 0; place < kWords; ++place) {
        EXPECT_NEAR(child.timeOf("sound " + asked[place]) - parade, 2 * place, kFrame);
        const int index = ShuffleArray::findIdbyContent(asked[place], game.contents);
        // Four items 240 apart around the middle stand at -360, -120, 120 and 360, in the order
        // asked and not in the order of contents.
        EXPECT_FLOAT_EQ(game.finishItems[index]->localPosition().x, -360 + 240 * place);
    }
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Pre2901, MissesBringRetriesAndAWordGivenUpStaysOffTheFinish) {
    Playtest child(kGame);
    child.tap("start");
    awaitGate(child);
    const std::string word = child.wordHeard();
    const float gaveUp = missThrice(child, word, {}, 1);
    EXPECT_NE(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - gaveUp, 5, kFrame);
    // Round 1 is won and rounds 2 and 3 are given up. With the word lost above, one of four is
    // left, which is the 1 in the 2 * 1 + 3 = 5 s below and in the last call.
    for (int round = 1; round < kWords; ++round) {
        playRound(child, round == 1 ? 0 : 3);
    }
    EXPECT_NEAR(child.until("Play Again"), 2.5 + 2.5 + 2.5, kFrame);
    EXPECT_NEAR(untilGrowing(child, "replay"), 2 * 1 + 3, kFrame);
    expectQuietEndAndReplay(child, 1, "LetterP");
}

} // namespace
} // namespace lessons
