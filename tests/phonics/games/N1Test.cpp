/*
 * Drives the N1 round game from the start tap to the finish panel and checks its timing, scales
 * and positions. The first test finds each word and follows the finish parade up to the single
 * host report, the second gives the last word up and expects a quiet end, and the third builds a
 * one-word game to look at the hover swell. wordHeard() waits for the next spoken word and returns
 * it, so each call moves the clock on and two calls in a row measure the beat.
 */
#include "RoundPlay.h"
#include "core/ShuffleArray.h"
#include "core/nodeLists.h"
#include "phonics/games/roundControls.h"

namespace lessons {
namespace {

using namespace roundplay;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr const char* kGame = "phonics_LetterD";
constexpr int kWords = 4;

/// The words in the order in which the finish panel said them.
std::vector<std::string> finishWords(Playtest& child, float parade) {
    // The time goes first in the pair so that sorting puts the words in spoken order. timeOf gives
    // the latest time a sound was heard, which after the parade is the parade's own call and not
    // one from a round.
    std::vector<std::pair<float, std::string>> said;
    for (const std::string& word : {"duck", "dog", "drum", "door"}) {
        said.emplace_back(child.timeOf("sound " + word) - parade, word);
    }
    std::ranges::sort(said);
    std::vector<std::string> words;
    for (const auto& [at, word] : said) {
        words.push_back(word);
    }
    return words;
}

TEST(N1, ItemsStayPutAndAFoundWordLeadsOnAtOnce) {
    Playtest child(kGame);
    const float started = tapStart(child);
    EXPECT_EQ(child.get<Label>("Items/duck/Word").text(), "<color=red>d</color><color=blue>uck</color>");
    const List<Ref<Node>> items = child.find<RoundGame>().GameItems;
    // Local positions are kept as they were at the start, so the same list can show later that
    // neither a round nor its end has shuffled the items.
    const List<Vec3> authored = localPositionsOf(items);
    EXPECT_NEAR(untilGrowing(child, "duck"), 2, kFrame);
    child.wait(0.5F);
    EXPECT_FLOAT_EQ(scaleOf(child, "duck"), 1);

    std::vector<std::string> asked{child.wordHeard()};
    EXPECT_NEAR(child.now() - started, 5, kFrame);
    // A second call without a tap waits for the repeat: the word came at 5 s and comes again at 9
    // s, a beat of 4 s.
    EXPECT_EQ(child.wordHeard(), asked[0]);
    EXPECT_NEAR(child.now() - started, 9, kFrame);
    EXPECT_EQ(localPositionsOf(items), authored);

    child.tap(asked[0]);
    const float found = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(asked[0]).localPosition());
    EXPECT_EQ(child.wordHeard(), asked[0]);
    EXPECT_NEAR(child.now() - found, 1.5, kFrame);
    // The written word is found by the asked word's index in contents, not by the round number,
    // because the rounds come in a shuffled order.
    const std::string label =
        "Words/Word" + std::to_string(ShuffleArray::findIdbyContent(asked[0], child.find<RoundGame>().contents));
    EXPECT_FLOAT_EQ(scaleOf(child, label), 1);
    asked.push_back(child.wordHeard());
    EXPECT_NEAR(child.now() - found, 3, kFrame);
    EXPECT_FLOAT_EQ(scaleOf(child, label), 0);
    EXPECT_NEAR(child.timeOf("sound whoosh") - found, 3, kFrame);
    EXPECT_FLOAT_EQ(scaleOf(child, asked[0] + "/Picture"), 1.2F) << "the card's picture keeps its last pulse";
    EXPECT_EQ(localPositionsOf(items), authored);
    // Round 1 is answered by hand, as its word has already been heard above; the loop then plays
    // rounds 2 and 3.
    child.tap(asked[1]);
    for (int round = 2; round < kWords; ++round) {
        asked.push_back(playRound(child));
    }

    // The last round takes 3 s to close after its tap, and the win sound follows 2.5 s later.
    EXPECT_NEAR(child.until("sound win"), 3 + 2.5, kFrame);
    const float parade = child.now();
    EXPECT_EQ(child.countOf("sound whoosh"), 1 + kWords + 1) << "the opening, each round's end, and the finish";
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - parade, 5 + 2 * kWords, kFrame);
    const std::vector<std::string> shown = finishWords(child, parade);
    EXPECT_THAT(shown, UnorderedElementsAreArray(asked));
    EXPECT_NE(shown, asked) << "in a new order of the rounds";
    const RoundGame& game = child.find<RoundGame>();
    for (int place = 0; place < kWords; ++place) {
        // Word number place is said 2 * place seconds into the parade and stands 240 further right
        // than the one before: x runs -360, -120, 120, 360. The item is looked up through
        // contents, since finishItems keeps the order of the words and not that of the parade.
        EXPECT_NEAR(child.timeOf("sound " + shown[place]) - parade, 2 * place, kFrame);
        const int index = ShuffleArray::findIdbyContent(shown[place], game.contents);
        EXPECT_FLOAT_EQ(game.finishItems[index]->localPosition().x, -360 + 240 * place);
    }
    EXPECT_TRUE(child.canTap("replay"));
    // The long wait gives a second report time to turn up before the calls are compared with a
    // single entry.
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(N1, MissesBringRetriesAndTheLastWordGivenUpGoesStraightToTheFinish) {
    Playtest child(kGame);
    child.tap("start");
    for (int round = 0; round < kWords - 1; ++round) {
        // One miss in the first round still ends in a found word, so three words are found before
        // the last one is given up.
        playRound(child, round == 0 ? 1 : 0);
    }
    awaitGate(child);
    const std::string word = child.wordHeard();
    const float gaveUp = missThrice(child, word, RoundRules::kAside, 1);
    EXPECT_FLOAT_EQ(scaleOf(child, word), 1);
    child.until([&] { return child.node("Finish").isVisible(); });
    EXPECT_NEAR(child.now() - gaveUp, 2.5, kFrame);
    EXPECT_NEAR(child.until("Play Again"), 2.5, kFrame);
    // The button waits for the parade of found words: 2.5 + 2 * 3 = 8.5 s after "Play Again".
    EXPECT_NEAR(untilGrowing(child, "replay"), 2.5 + 2 * (kWords - 1), kFrame);
    expectQuietEndAndReplay(child, kWords - 1, "LetterD");
}

TEST(N1, ATapTakesBackTheSwellAndOnlyTurnsUpTheItemsSound) {
    Playtest child = Playtest::fixture(R"(
- use: theme/phonics/round-game
  game: N1
  title: Dog
  words: [dog]
  captions: true
  settings: {contentItem: [Items/*/Picture], contentItemTexts: [Items/*/Word]}
  play: [{name: Bark, AudioChannel: {clip: sfx:horn}}]
)");
    // The channel is attached by hand so that the tap has a sound to act on. Its volume must end
    // at 1 while its clip, the horn, stays unheard.
    child.get<rounds::ClickMouse>("dog").audio = child.get<AudioChannel>("Bark");
    child.tap("start");
    child.until("sound dog");
    child.moveTo("dog");
    // The swell needs time to reach its full 1.1 before the tap; without the wait, the return to 1
    // would prove little.
    child.wait(0.6F);
    EXPECT_FLOAT_EQ(scaleOf(child, "dog"), 1.1F);
    child.tap("dog");
    EXPECT_FLOAT_EQ(scaleOf(child, "dog"), 1);
    EXPECT_EQ(child.get<AudioChannel>("Bark").volume, 1);
    EXPECT_FALSE(child.heard("horn"));
    // With a single word, the one right tap finishes the game, so the report must still follow
    // after the hover.
    child.until("host IDFinish");
}

} // namespace
} // namespace lessons
