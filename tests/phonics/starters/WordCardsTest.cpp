/*
 * Plays the lesson in which the child picks a written word and its card turns over to show the
 * picture, and checks the order and the times of that turn. The card's children tell its state:
 * isTurned reads the two faces, and a child past them is the copy of the picture. One test answers
 * rightly, one misses up to the limit, and one runs a scene that lacks parts. The last test
 * follows the repeated word in two lessons and checks that the card's speaker starts afresh.
 */
#include "phonics/starters/PhonicsLesson.h"
#include "phonics/starters/cardPlay.h"

namespace lessons {
namespace {

using namespace cardplay;
using testing::ElementsAre;

constexpr const char* kWordCards = "phonicsstart_WordCards";
const List<std::string> kWords{"cat", "dog", "fish", "duck"};
/// Between the first slot of a row and the second.
constexpr float kFirstSlot = -150;
// The faces of a card that turns, after its cue and its label.
constexpr int kBack = 3;
constexpr int kFace = 4;
// Five children, 0 to 4, make up a card without a picture, so kCopy is both the place of the first
// copy and the number of children before it arrives.
constexpr int kCopy = 5;

bool isTurned(const Node& card) {
    // Both faces are checked, so a card that shows the two at once, or neither, does not count as
    // turned.
    return card.child(kFace).isShown() && !card.child(kBack).isShown();
}

/// Each picture on the stage plays as its word.
void expectWritten(Playtest& child) {
    for (const Ref<ItemClick>& word : picturesOnStage(child)) {
        // The item keeps its picture but has it switched off, with the label in child 0 shown in
        // its place.
        EXPECT_FALSE(word->node().get<Image>()->isEnabled()) << word->id;
        EXPECT_TRUE(word->node().child(0).isShown());
        EXPECT_EQ(word->node().child(0).get<Label>()->text(), word->id);
    }
}

TEST(WordCards, ARightWordTurnsItsCardOverThePictureThatStaysThere) {
    Playtest child(kWordCards);
    const float started = startAndAwaitFirstTurn(child);
    std::vector<std::string> asked;
    for (int turn = 0; turn < 4; ++turn) {
        asked.push_back(wordOfTurn(child, turn, kWords, started, 6.5));
        const std::string& word = asked.back();
        Node& card = cardOf(child, word, kWords);
        child.wait(2);
        EXPECT_EQ(picturesOnStage(child).count(), 3);
        EXPECT_EQ(cardsOnStage(child), 3);
        EXPECT_TRUE(showsCue(card));
        EXPECT_FALSE(isTurned(card));
        EXPECT_GT(card.localPosition().x, kFirstSlot) << "the word's card never takes the first slot";
        expectWritten(child);
        for (const Ref<Node>& other : child.node("Cards").children()) {
            // The search stops before the last entry, which is the present word, whose card must
            // still be shut. With "dog" and then "cat" asked, the card at index 1 is found and
            // must be open, and the one at index 0 is passed over.
            if (!isParked(*other) && asked.size() > 1 &&
                std::find(asked.begin(), asked.end() - 1, kWords[other->siblingIndex()]) != asked.end() - 1) {
                EXPECT_TRUE(isTurned(*other)) << "an answered card comes back open, with its picture";
                EXPECT_TRUE(other->child(kCopy).isShown());
            }
        }

        const float tapped = child.now();
        Node& picked = pick(child, word, true);
        EXPECT_GT(picked.localPosition().x, kFirstSlot) << "the word never takes the first slot";
        pick(child, word, true);
        // The copy lands at 0.5 but stays hidden until the card turns at 1.5, and the word is
        // written much later, at 9. The second pick just above must not change these times.
        EXPECT_NEAR(child.until([&] { return card.childCount() == kCopy + 1; }), 0.5, kFrame);
        Node& copy = card.child(kCopy);
        EXPECT_FALSE(copy.isShown()) << "the copy waits for the card to turn";
        EXPECT_TRUE(copy.get<Image>()->isEnabled()) << "the copy is the picture";
        EXPECT_FALSE(copy.child(0).isShown()) << "without its word";
        EXPECT_FALSE(picked.isShown());
        child.until([&] { return isTurned(card); });
        EXPECT_NEAR(child.now() - tapped, 1.5, kFrame);
        EXPECT_TRUE(copy.isShown());
        // A wait of 0 means that the sound comes in the same moment as the turn of the card.
        EXPECT_NEAR(child.until(concat("sound ", word)), 0, kFrame) << "the card says its word as it opens";
        child.until([&] { return card.child(1).child(0).get<Label>()->text() == word; });
        EXPECT_NEAR(child.now() - tapped, 9, kFrame);
        EXPECT_FALSE(showsCue(card));
        if (turn < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, 15.5, kFrame);
        }
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAreArray(kWords));
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("replay"), "Replay");
    EXPECT_THAT(litStars(child), ElementsAre(0, 1, 2));
    EXPECT_EQ(child.node("End").child(0).childCount(), 4);
    for (const Ref<Node>& copy : child.node("End").child(0).children()) {
        // The words were played as text, but the copies on the board must have their image on and
        // their label hidden.
        EXPECT_TRUE(copy->get<Image>()->isEnabled()) << "the board shows pictures";
        EXPECT_FALSE(copy->child(0).isShown());
    }
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(WordCards, MissesWaitForTheRetryAndTheLimitLeavesTheCardShut) {
    Playtest child(kWordCards);
    child.tap("start");
    for (int turn = 0; turn < 4; ++turn) {
        const std::string word = listen(child, kWords);
        Node& card = cardOf(child, word, kWords);
        for (int miss = 0; miss < 3; ++miss) {
            const float tapped = child.now();
            pick(child, word, false);
            // This right pick falls into the feedback of the wrong one and must be ignored. If it
            // counted, the card would turn and get a copy, and a star could light.
            pick(child, word, true);
            if (turn < 3 || miss < 2) {
                child.awaitTurn();
                // The first two misses reopen the input after 6; the third closes the turn, and
                // the next one opens after 9.
                EXPECT_NEAR(child.now() - tapped, miss < 2 ? 6 : 9, kFrame);
            }
        }
        EXPECT_FALSE(isTurned(card));
        EXPECT_EQ(card.childCount(), kCopy) << "no copy for a missed word";
        EXPECT_EQ(card.child(1).child(0).get<Label>()->text(), "");
    }
    child.until("host IDFinish");
    EXPECT_THAT(litStars(child), ElementsAre());
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(WordCards, ASceneWithoutFacesWordsOrMarkIsLoggedAndStillPlays) {
    Playtest child = cardLesson("PhonicsStarters02", "cat, dog, fish");
    // The errors name the parts this scene lacks, and the turn must go on without them.
    child.expectError("cannot turn");
    child.expectError("no text to write its word in");
    child.expectError("no item 3");
    child.tap("start");
    const List<std::string> words{"cat", "dog", "fish"};
    const std::string word = listen(child, words);
    pick(child, word, true);
    Node& card = cardOf(child, word, words);
    child.until([&] { return card.child(1).child(0).get<Label>()->text() == word; });
    // Measured from the moment the word is written. It matches the full scene, where the word
    // comes at 9 and the next turn at 15.5, which is also 6.5 apart.
    EXPECT_NEAR(child.awaitTurn(), 6.5, kFrame);
}

TEST(WrittenWords, EachTickOfTheWordLoopRestartsTheCardsSpeaker) {
    struct Sample {
        const char* id;
        List<std::string> words;
    };
    const Sample kSamples[] = {{kWordCards, kWords}, {"phonicsstart_ShortE", {"bed", "egg", "hen", "web"}}};
    for (const Sample& sample : kSamples) {
        Playtest child(sample.id);
        // At this pace a ring does not fit a whole number of times between two ticks, so a speaker that went on
        // playing would be met at the next tick with its ring far out.
        for (const Ref<Node>& card : child.node("Cards").children()) {
            card->child(2).get<Animator>()->speed = 0.7F;
        }
        child.tap("start");
        child.awaitTurn();
        for (int tick = 0; tick < 3; ++tick) {
            const std::size_t before = child.sounds().size();
            // A new sound counts as a tick when it is one of the lesson's words, so other sounds
            // in between are passed over.
            child.until([&] { return child.sounds().size() > before && sample.words.contains(child.sounds().back()); });
            child.wait(kFrame);
            const Node& card = cardOf(child, child.sounds().back(), sample.words);
            ASSERT_TRUE(showsCue(card)) << sample.id;
            EXPECT_EQ(card.child(2).get<Animator>()->state(), "play");
            // One frame after the tick the ring must still be near its starting size, which shows
            // that the speaker was restarted and not merely left playing.
            EXPECT_LT(card.child(2).child(0).localScale().x, 1.2F) << sample.id << ", tick " << tick;
        }
    }
}

} // namespace
} // namespace lessons
