/*
 * Checks a round game in which the found item flies to its picture and the panels take the colour
 * of the word asked. The first two tests play phonics_LetterH, won and mostly lost. The other two
 * use inline scenes, for mascot mode and for a word that has no colour. Colours, pictures and
 * stars are all found by the word's index in contents, so those lists have to keep the same order.
 * As the waits move the clock on, each measured time depends on the steps before it.
 */
#include "RoundPlay.h"
#include "core/nodeLists.h"
#include "phonics/games/MascotRoundGame.h"

namespace lessons {
namespace {

using namespace roundplay;
using testing::ElementsAre;

constexpr const char* kGame = "phonics_LetterH";
constexpr int kWords = 4;

Color tintOf(Playtest& child) {
    return child.get<Image>("Play").color;
}

// The index in contents picks the colour, so use this only for a word whose index colors reaches.
Color colourOf(Playtest& child, const std::string& word) {
    const auto& game = child.find<MascotRoundGame>();
    return game.colors[ShuffleArray::findIdbyContent(word, game.contents)];
}

TEST(V2, OneWordLoopRunsThroughAndThePanelsTakeEachWordsColour) {
    Playtest child(kGame);
    const float started = tapStart(child);
    EXPECT_FALSE(child.node("Items/hat/Word").isShown()) << "plain labels wait for their word";
    awaitGate(child);
    EXPECT_NEAR(child.now() - started, 2.5, kFrame);
    const std::string word = child.find<RoundGame>().currentName;
    EXPECT_EQ(tintOf(child), colourOf(child, word));
    // The gate opens at 2.5 s and the word is first heard at 5 s. In between, the swelling item is
    // the only hint to the answer.
    EXPECT_FALSE(child.heard(word)) << "the round opens in silence";
    child.wait(0.25F);
    EXPECT_GT(scaleOf(child, word), 1) << "the right item swells as a hint";
    EXPECT_EQ(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - started, 5, kFrame);

    const std::string target = targetOf(child, word);
    EXPECT_FALSE(child.sees(target));
    const Vec3 place = child.node(word).position();
    child.tap(word);
    const float found = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(word).localPosition() + RoundRules::kAside);
    EXPECT_TRUE(child.sees(target));
    EXPECT_NEAR(child.until("sound " + word), 0.5, kFrame);
    child.frames();
    EXPECT_FALSE(child.node(word).isVisible());
    // The item is hidden when it reaches its picture, and its label appears 2 s after the tap. The
    // item itself returns to its place only with the wipe at 2.5 s, and the next round opens at 5
    // s.
    child.until([&] { return child.node("Items/" + word + "/Word").isShown(); });
    EXPECT_NEAR(child.now() - found, 2, kFrame);
    EXPECT_EQ(child.get<Label>("Items/" + word + "/Word").text(), word);
    child.until("sound whoosh");
    EXPECT_NEAR(child.now() - found, 2.5, kFrame);
    EXPECT_TRUE(child.node(word).isVisible());
    EXPECT_EQ(child.node(word).position(), place);
    awaitGate(child);
    EXPECT_NEAR(child.now() - found, 5, kFrame);
    EXPECT_EQ(tintOf(child), colourOf(child, child.find<RoundGame>().currentName));

    std::vector<std::string> asked{word};
    for (int round = 1; round < kWords; ++round) {
        asked.push_back(playRound(child));
    }
    EXPECT_NEAR(child.until("sound win"), 2.5 + 2.5 + 2.5, kFrame);
    // Must directly follow the wait for the win sound, because the helper takes the current moment
    // as the start of the parade. The report is due 0.5 + 2.5 * 4 = 10.5 s later and the replay
    // button half a second after that.
    expectQuickParade(child, asked, 0.5 + 2.5 * kWords, 0.5);
}

TEST(V2, AWrongItemSaysItsWordAndTheRoundReopensInSilence) {
    Playtest child(kGame);
    child.tap("start");
    awaitGate(child);
    const std::string word = child.find<RoundGame>().currentName;
    const std::string wrong = child.tapOtherThan(word);
    const float missed = child.now();
    EXPECT_TRUE(child.heard(wrong)) << "the tapped item says its word";
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(wrong).localPosition() + RoundRules::kAside);
    EXPECT_NEAR(child.until("sound no"), 1, kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - missed, 2.5, kFrame);
    EXPECT_FALSE(child.heard(word)) << "the retry is silent, and the word waits for the loop";
    child.tapOtherThan(word);
    awaitGate(child);
    child.tapOtherThan(word);
    const float gaveUp = child.now();
    EXPECT_NEAR(child.until("sound whoosh"), 1, kFrame);
    // The hint had made the right item swell; it must be back at its own size once the wipe covers
    // the change of round.
    EXPECT_FLOAT_EQ(scaleOf(child, word), 1);
    awaitGate(child);
    EXPECT_NEAR(child.now() - gaveUp, 3.5, kFrame);
    for (int round = 1; round < kWords; ++round) {
        // Round 1 is won, and rounds 2 and 3 are given up like the first word. That leaves one
        // word on the finish panel.
        playRound(child, round == 1 ? 0 : 3);
    }
    // Counted from the last wrong tap: 1 s to the wipe, as after the first word given up, and 5 s
    // more.
    EXPECT_NEAR(child.until("Play Again"), 1 + 2.5 + 2.5, kFrame);
    EXPECT_NEAR(untilGrowing(child, "replay"), 2 * 1 + 3, kFrame);
    expectQuietEndAndReplay(child, 1, "LetterH");
}

TEST(V2, InMascotModeHalfTheItemsStandOnTheSlotsAndATargetFliesToo) {
    // The setting names mislead here: ImagesYes takes the pictures that the items fly to, and
    // Targets takes the stars, which fly to the pictures as well.
    Playtest child = Playtest::fixture(R"yaml(
- use: theme/phonics/round-game
  game: V2
  title: Hats
  words: [hat, hen, horse, house]
  mascot: true
  play:
    - name: Targets
      children:
        - {for: "word in ['hat', 'hen', 'horse', 'house']", use: theme/ui/card, name: Target$index, word: $word, caption: "", width: 80, at: [$(index * 100), -150]}
    - name: Stars
      children:
        - {for: "i in [0, 1, 2, 3]", name: Star$i, at: [-400, -150], size: [40, 40], Image: {picture: "emoji:star"}}
  settings: {ImagesYes: [Targets/*], Targets: [Stars/*], iSplit: true}
)yaml");
    child.tap("start");
    for (int i = 0; i < kWords; ++i) {
        EXPECT_TRUE(child.node("Targets/Target" + std::to_string(i)).isShown()) << "the pictures stand from the start";
    }
    const RoundGame& game = child.find<RoundGame>();
    // Half of the four items take part in a round, so the first two places are the slots. They are
    // read before the first gate opens, while the items still stand where the scene put them.
    const List<Vec3> slots = {game.GameItems[0]->position(), game.GameItems[1]->position()};
    for (int round = 0; round < kWords; ++round) {
        awaitGate(child);
        const std::string word = game.currentName;
        int onSlots = 0;
        for (const Ref<Node>& item : game.GameItems) {
            const bool onSlot = item->position() == slots[0] || item->position() == slots[1];
            onSlots += static_cast<int>(onSlot);
            EXPECT_TRUE(onSlot || item->position() == Vec3(500, 0, 0)) << item->name();
        }
        EXPECT_EQ(onSlots, 2);
        EXPECT_TRUE(child.node(word).position() == slots[0] || child.node(word).position() == slots[1]);
        EXPECT_FLOAT_EQ(scaleOf(child, word), 1) << "no hint in mascot mode";
        const std::string star = concat("Stars/Star", ShuffleArray::findIdbyContent(word, game.contents));
        child.tap(word);
        const float found = child.now();
        EXPECT_NEAR(child.until("sound " + word), 0.5, kFrame);
        EXPECT_TRUE(child.node(word).isVisible()) << "in mascot mode the item is not hidden";
        // The star leaves with the tap as the item does, but is hidden at 1 s, when it lies on the
        // picture of its word.
        child.until([&] { return !child.node(star).isShown(); });
        EXPECT_NEAR(child.now() - found, 1, kFrame);
        EXPECT_EQ(child.node(star).position(), child.node(targetOf(child, word)).position());
        child.until("sound whoosh");
        // The finish follows the last word, so the time to the next wipe and the step of the bar
        // hold for the first three rounds only. The bar grows to 65, 130 and 195.
        if (round < kWords - 1) {
            EXPECT_NEAR(child.now() - found, 0.5 + 1.5 + 2.5, kFrame) << "the item flies back slowly";
            EXPECT_NEAR(child.node("Line").size().x, 2.6F * 25 * static_cast<float>(round + 1), 0.1);
        }
    }
    child.until("host IDFinish");
    // 2.6 * 75 = 195, the width after the third word: the fourth does not move it.
    EXPECT_NEAR(child.node("Line").size().x, 2.6F * 75, 0.1) << "the bar never reaches the end";
}

// The colors list has one entry for two words. "hat" has index 0 and finds its colour, "hen" has
// index 1 and finds none.
TEST(V2, AWordWithoutItsColourIsLoggedAndLeavesThePanelsAsTheyWere) {
    Playtest child = Playtest::fixture(R"yaml(
- use: theme/phonics/round-game
  game: V2
  title: Hats
  words: [hat, hen]
  settings: {ImagesYes: [Words/*], colors: ["#fff3c4"]}
)yaml");
    child.tap("start");
    awaitGate(child);
    const RoundGame& game = child.find<RoundGame>();
    // The rest of the test relies on this order: the word without a colour has to come first, so
    // that the next round can show the tint returning.
    EXPECT_EQ(game.currentName, "hen") << "the first of two words is never asked first";
    child.expectError("the scene has no colour for word 1, of 1");
    const Color before = child.get<Image>("Play").color;
    child.tap("hen");
    awaitGate(child);
    EXPECT_EQ(child.get<Image>("Play").color, child.find<MascotRoundGame>().colors[0])
        << "the next word has its colour";
    // Without this check the one above would also pass if the panel had carried that colour all
    // along.
    EXPECT_NE(child.get<Image>("Play").color, before);
    child.tap("hat");
    child.until("host IDFinish");
}

} // namespace
} // namespace lessons
