/*
 * Checks a lesson that deals four cards and four pictures anew for each turn. Places remembers
 * where they were authored, and expectDealt compares a running turn with that record. Two tests
 * play the lesson through, one with right picks that leave a copy and the word on the card, one
 * with misses that leave nothing there. The other two feed it a word without a card and words
 * without a clip, and expect a logged error and a lesson that still reaches its stars.
 */
#include "phonics/starters/PhonicsLesson.h"
#include "phonics/starters/cardPlay.h"

#include <map>

namespace lessons {
namespace {

using namespace cardplay;
using testing::ElementsAre;

constexpr const char* kLongE = "phonicsstart_LongE";
const List<std::string> kWords{"bee", "tree", "sheep", "cheese"};

/// Where each card and each picture was authored, by card name and by word.
struct Places {
    // Must run before the start tap, because dealing moves the cards and pictures away from the
    // places recorded here.
    explicit Places(Playtest& child) {
        for (const Ref<Node>& card : child.node("Cards").children()) {
            cards[std::string(card->name())] = card->localPosition();
        }
        for (const Ref<ItemClick>& picture : child.node("Pictures").findAllBelow<ItemClick>()) {
            pictures[picture->id] = picture->node().localPosition();
        }
    }

    /// Every card and every picture stands on the panel, none at its own place.
    void expectDealt(Playtest& child) const {
        EXPECT_EQ(cardsOnStage(child), 4);
        EXPECT_EQ(picturesOnStage(child).count(), 4) << "the pictures placed earlier come back";
        for (const Ref<Node>& card : child.node("Cards").children()) {
            // The lookup throws for a name that was not recorded, so a card unknown to the
            // constructor fails the test instead of being skipped.
            EXPECT_NE(card->localPosition(), cards.at(std::string(card->name()))) << card->name();
        }
        for (const Ref<ItemClick>& picture : picturesOnStage(child)) {
            EXPECT_NE(picture->node().localPosition(), pictures.at(picture->id)) << picture->id;
        }
    }

    std::map<std::string, Vec3> cards;
    std::map<std::string, Vec3> pictures;
};

/// Whether the word has been heard since that many sounds.
bool saysOwnWord(Playtest& child, const std::string& word, std::size_t since) {
    const std::vector<std::string> sounds = child.sounds();
    // Both iterators come from the one local copy; two separate calls to sounds() could give
    // iterators of different vectors.
    return std::find(sounds.begin() + static_cast<std::ptrdiff_t>(since), sounds.end(), word) != sounds.end();
}

TEST(DealLesson, RightPicksFillTheCardsUntilTheEndEmptiesThem) {
    Playtest child(kLongE);
    const Places authored(child);
    const float started = startAndAwaitFirstTurn(child);
    std::vector<std::string> asked;
    for (int turn = 0; turn < 4; ++turn) {
        asked.push_back(wordOfTurn(child, turn, kWords, started, 8));
        const std::string& word = asked.back();
        Node& card = cardOf(child, word, kWords);
        EXPECT_TRUE(showsCue(card));
        // Checked in each turn, since the picture hidden by the previous right pick has to be back
        // among the four.
        authored.expectDealt(child);

        // Counted before the tap, so that the word said as the question is left out of the search
        // further down.
        const std::size_t heard = child.sounds().size();
        const float tapped = child.now();
        Node& picture = pick(child, word, true);
        pick(child, word, true);
        // A card has three children of its own, so a count of 4 means that the copy has arrived,
        // and it is child 3.
        EXPECT_NEAR(child.until([&] { return card.childCount() == 4; }), 1, kFrame);
        EXPECT_FALSE(picture.isShown());
        EXPECT_FALSE(card.child(3).get<ItemClick>()->isEnabled());
        child.until([&] { return card.child(1).child(0).get<Label>()->text() == word; });
        EXPECT_NEAR(child.now() - tapped, 3, kFrame);
        EXPECT_FALSE(showsCue(card));
        EXPECT_EQ(card.child(2).get<Animator>()->state(), "play");
        // Looked at 3 s after the tap. A wrong picture says its word after 1.5 s, so the sound
        // would have been heard by now.
        EXPECT_FALSE(saysOwnWord(child, word, heard)) << "a right picture is hidden before its own sound";
        if (turn < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, 11.5, kFrame);
            EXPECT_EQ(card.child(1).child(0).get<Label>()->text(), word) << "the word stays on its card";
            EXPECT_EQ(card.childCount(), 4) << "so does the copy";
        }
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAreArray(kWords));
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("replay"), "Replay");
    EXPECT_THAT(litStars(child), ElementsAre(0, 1, 2));
    for (const Ref<Node>& card : child.node("Cards").children()) {
        EXPECT_EQ(card->childCount(), 3) << "the end takes the copies off the cards";
        EXPECT_EQ(card->child(1).child(0).get<Label>()->text(), "");
    }
    EXPECT_FALSE(child.find<PhonicsLesson>().willPerform("readSoundLoop")) << "the word loop ends with the lesson";
    // The count is taken at the finish and must be the same 20 s later, which covers any sound and
    // not just the word.
    const std::size_t heard = child.sounds().size();
    child.wait(20);
    EXPECT_EQ(child.sounds().size(), heard) << "and says nothing more";
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(DealLesson, MissesSayTheTappedWordAndTheLimitEndsTheTurnWithNothingWritten) {
    Playtest child(kLongE);
    const Places authored(child);
    child.tap("start");
    for (int turn = 0; turn < 4; ++turn) {
        const std::string word = listen(child, kWords);
        Node& card = cardOf(child, word, kWords);
        for (int miss = 0; miss < 3; ++miss) {
            const float tapped = child.now();
            // The id of the picture that was tapped names the word to listen for, as any wrong
            // picture may have been picked.
            const std::string other = pick(child, word, false).get<ItemClick>()->id;
            pick(child, word, true);
            child.until(concat("sound ", other));
            EXPECT_NEAR(child.now() - tapped, 1.5, kFrame) << "a wrong picture says its own word";
            if (miss == 2) {
                child.until([&] { return !showsCue(card); });
                // The clock has stood at 1.5 s since the word was heard, so the cue goes another
                // 1.5 s later.
                EXPECT_NEAR(child.now() - tapped, 3, kFrame) << "the limit takes the cue away";
            }
            if (turn < 3 || miss < 2) {
                child.awaitTurn();
                // The third miss takes 11.5 s to the next turn, as long as a right pick does; the
                // first two reopen the same turn after 6 s.
                EXPECT_NEAR(child.now() - tapped, miss < 2 ? 6 : 11.5, kFrame);
            }
        }
        // Three children are the card's own, so no copy was left on it.
        EXPECT_EQ(card.childCount(), 3);
        EXPECT_EQ(card.child(1).child(0).get<Label>()->text(), "") << "a missed word is not written";
        // The wait above has already reached the next turn, so this sees its fresh deal. After the
        // last turn nothing is dealt.
        if (turn < 3) {
            authored.expectDealt(child);
        }
    }
    child.until("host IDFinish");
    EXPECT_THAT(litStars(child), ElementsAre());
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(DealLesson, AWordWithoutACardIsLoggedAndItsTurnIsNotOpened) {
    // The contents name duck, for which there is no card. With ISNORANDOM set, the words are asked
    // in the order listed, which the loop below relies on.
    Playtest child = cardLesson("PhonicsStarters01", "cat, dog, fish",
                                "wordLists: {contents: [cat, dog, fish, duck]}\nsettings: {ISNORANDOM: true}");
    child.expectError("lacks a card or a picture");
    child.tap("start");
    for (const std::string word : {"cat", "dog", "fish"}) {
        child.awaitTurn();
        pick(child, word, true);
    }
    child.wait(20);
    // Gamelock is true while taps are taken. Still false after 20 s, it shows that no turn was
    // opened for duck.
    EXPECT_FALSE(ZQKEvent::Gamelock);
    EXPECT_THAT(litStars(child), ElementsAre(0, 1, 2));
}

TEST(DealLesson, AWordWithoutAClipIsLoggedAndPlayedInSilence) {
    // The list has a clip for bus alone, so sun and duck are the words played in silence.
    Playtest child = cardLesson("PhonicsStarters01", "bus, sun, duck", R"(settings: {ISNORANDOM: true}
wordLists:
  clip:
    - clipEffect: {use: theme/sound/effects}
      clipOne: ["say:bus"])");
    child.expectError("no clip of word");
    child.tap("start");
    for (const std::string word : {"bus", "sun", "duck"}) {
        child.awaitTurn();
        child.wait(4);
        // The repeat of the word stays scheduled even for a word that has no sound to repeat.
        EXPECT_EQ(child.find<PhonicsLesson>().willPerform("readSoundLoop"), true) << word;
        pick(child, word, true);
    }
    child.until("host IDFinish");
    EXPECT_THAT(litStars(child), ElementsAre(0, 1, 2));
}

} // namespace
} // namespace lessons
