/*
 * Plays the picture-pairs game through simulated taps and checks sounds, timing and how many cards
 * lie face down. Cards are found by picture name because their places are not known beforehand,
 * and progress is read from the heard sounds and the remaining covers. Each test waits a moment
 * after launch before it looks at the cards. The last test serves its own lesson documents to
 * reach rounds that the game has to skip.
 */
#include "minigames/quiz/games/pairs/GameMemory.h"

#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

using testing::IsEmpty;
using Cards = List<Ref<ItemMemoryController>>;

Cards cardsOf(std::string_view word) {
    Cards cards = scenes().findAll<ItemMemoryController>();
    std::erase_if(cards, [word](const auto& card) { return card->picture().name() != word; });
    return cards;
}

int cardsFaceDown() {
    return scenes().findNodes("Cover").count();
}

// Opens each card of the word and waits for its spoken name before going on. The half second after
// it keeps the next tap apart from this one, unlike the quick taps tested further down.
void findPair(Playtest& child, std::string_view word) {
    for (const auto& card : cardsOf(word)) {
        child.tap(card->face());
        child.until(concat("sound ", word), 1);
        child.wait(0.5F);
    }
}

TEST(GameMemory, TwoRoundsEndOnThreeStarsAndPraise) {
    Playtest child = Playtest::quiz(2);
    child.wait(0.1F);
    EXPECT_TRUE(child.heard("playtime"));
    EXPECT_EQ(child.get<Image>("BG").picture.name(), "farm");
    EXPECT_EQ(cardsFaceDown(), 6);
    child.tap(cardsOf("cat")[0]->face());
    child.tap(cardsOf("dog")[0]->face());
    child.until("sound no");
    child.until([] { return cardsFaceDown() == 6; });
    for (const char* word : {"cat", "dog", "rabbit"}) {
        findPair(child, word);
    }
    child.until("sound page");
    EXPECT_NEAR(child.now() - child.timeOf("sound yes"), 0.65, 0.04);

    child.until([&] { return !child.sees("TransitionPopup"); });
    // Eight covers are four pairs, so the seven "yes" sounds counted at the end are three from the
    // first round plus four from this one.
    EXPECT_EQ(cardsFaceDown(), 8);
    for (const char* word : {"duck", "cow", "horse", "pig"}) {
        findPair(child, word);
    }
    child.until("sound cheer");
    EXPECT_NEAR(child.now() - child.timeOf("sound yes"), 1, 0.04);
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_EQ(child.countOf("sound yes"), 7);
    EXPECT_FALSE(scenes().findScene("GameMemory"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(GameMemory, DifferentCardsTurnBackAndAPairStaysUp) {
    Playtest child = Playtest::quiz(2);
    child.wait(0.1F);
    const Cards cats = cardsOf("cat");
    child.tap(cats[0]->face());
    child.wait(0.5F);
    EXPECT_FALSE(child.canTap(cats[0]->face()));
    child.tap(cardsOf("dog")[0]->face());
    child.until("sound no");
    // Two of the six cards are still open here, and the second cat refuses taps until they have
    // turned back.
    EXPECT_EQ(cardsFaceDown(), 4);
    EXPECT_FALSE(child.canTap(cats[1]->face()));
    EXPECT_NEAR(child.until([] { return cardsFaceDown() == 6; }), 0.95, 0.04);

    findPair(child, "cat");
    child.wait(3);
    EXPECT_EQ(cardsFaceDown(), 4);
    EXPECT_FALSE(child.canTap(cats[0]->face()));
}

TEST(GameMemory, QuickTapsAreJudgedTwiceButCountOnce) {
    Playtest child = Playtest::quiz(2);
    child.wait(0.1F);
    child.tap(cardsOf("cat")[0]->face());
    child.tap(cardsOf("dog")[0]->face());
    child.wait(2);
    // Both cards were open before either was judged, so the mismatch sounds once for each. The
    // matching pair below must still count once, or a round could end early.
    EXPECT_EQ(child.countOf("sound no"), 2);
    EXPECT_EQ(cardsFaceDown(), 6);

    for (const auto& card : cardsOf("cat")) {
        child.tap(card->face());
    }
    child.wait(2);
    EXPECT_EQ(child.countOf("sound yes"), 1);
}

TEST(GameMemory, RoundsThatCannotBePlayedAreSkippedAndALongRowStillFits) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no answers");
    child.expectError("round 2 is skipped: its count \"many\" is no number");
    serveDocument(child, R"({"Ctype": 2, "Waves": [{"Questions": [
        {"TextQues": "2"},
        {"TextQues": "many", "Answers": [{}]},
        {"TextQues": "10", "Answers": [{}, {}, {}, {}, {}]}]}]})");
    child.launchQuiz(2);
    child.wait(0.1F);
    // Five answers without a picture or word still make five pairs, and each of the ten cards must
    // be within reach of a tap.
    EXPECT_EQ(cardsFaceDown(), 10);
    for (const auto& card : scenes().findAll<ItemMemoryController>()) {
        EXPECT_TRUE(child.canTap(card->face()));
    }

    child.expectError("the game has no questions");
    serveDocument(child, R"({"Ctype": 2})");
    child.call("LoadGame", "2");
    child.until([&] { return child.sees("GameOverMenu"); }, 1);
}

} // namespace
} // namespace lessons
