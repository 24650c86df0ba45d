/*
 * Checks the common course of a card lesson: the timing of a turn, the stars, the three-miss
 * limit, the closing board and the replay. The tests listen for the asked word, pick its picture
 * or another one, and measure the time to the next visible or audible step. Many of these waits
 * are counted from the end of the one before, so inserting or removing a wait shifts the numbers
 * after it. The last test skips play and hands scores directly to checkBonus.
 */
#include "phonics/starters/PhonicsLesson.h"
#include "phonics/starters/cardPlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kShortA = "phonicsstart_ShortA";
using namespace cardplay;
const List<std::string> kWords{"cat", "hat", "bat", "rat"};

std::string listen(Playtest& child) {
    // The qualified name is needed: this one-argument function hides the other, so an unqualified
    // call would not find it.
    return cardplay::listen(child, kWords);
}

TEST(PhonicsLesson, FourRightPicksLightTheStarsAndComeBackOnTheBoard) {
    Playtest child(kShortA);
    child.tap("start");
    std::vector<std::string> asked;
    // Lit stars after each right pick: the second of the four words lights no new one.
    for (const std::size_t stars : {1, 1, 2, 3}) {
        asked.push_back(listen(child));
        pick(child, asked.back(), true);
        EXPECT_EQ(litStars(child).size(), stars);
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAreArray(kWords));
    EXPECT_NEAR(child.until([&] { return child.sees("End"); }), 9, kFrame);
    // Counted from the End screen: 5 s for each of the four words won, then 2.5 s, 22.5 s in all.
    EXPECT_NEAR(child.until("host IDFinish"), 5 * 4 + 2 + 0.5, kFrame);
    const std::vector<std::string> sounds = child.sounds();
    EXPECT_THAT(std::vector(sounds.end() - 4, sounds.end()), testing::ElementsAreArray(asked));
    EXPECT_EQ(child.textOf("replay"), "Replay");
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(PhonicsLesson, ARightPickKeepsItsTimesAndCountsOnce) {
    Playtest child(kShortA);
    child.tap("start");
    const float started = child.now();
    EXPECT_NEAR(child.awaitTurn(), 4.5, kFrame);
    const std::string word = listen(child);
    EXPECT_NEAR(child.now() - started, 6.5, kFrame);
    EXPECT_EQ(listen(child), word);
    // The word is repeated 4 s after it was first heard, as long as nothing is tapped.
    EXPECT_NEAR(child.now() - started, 10.5, kFrame);
    EXPECT_EQ(picturesOnStage(child).count(), 3);

    // Card names follow the order of kWords, so "hat" is looked up as Card1.
    Node& card = child.node(concat("Card", ShuffleArray::findIdbyContent(word, kWords)));
    EXPECT_GT(card.localPosition().x, -1) << "the word never takes the first slot";
    pick(child, word, true);
    const float tapped = child.now();
    pick(child, word, true);
    // A wrong picture reports a tap during the feedback, as no relay would.
    for (const Ref<ItemClick>& other : picturesOnStage(child)) {
        if (other->id != word) {
            dispatch(LearnEvent::EVENTITEMS, other->node());
            break;
        }
    }
    EXPECT_TRUE(card.child(0).isShown() && card.child(2).isShown());
    child.until([&] { return card.childCount() == 4; });
    EXPECT_NEAR(child.now() - tapped, 1, kFrame);
    EXPECT_FLOAT_EQ(card.child(3).localScale().x, 0.7F);
    EXPECT_FALSE(card.child(3).get<ItemClick>()->isEnabled());
    // Of the three pictures, the placed one has left the stage and the two others stay.
    EXPECT_EQ(picturesOnStage(child).count(), 2);

    EXPECT_NEAR(child.until([&] { return child.seesText(word); }), 2, kFrame);
    EXPECT_FALSE(card.child(0).isShown() || card.child(2).isShown());
    EXPECT_NEAR(child.until([&] { return !child.seesText(word); }), 5, kFrame);
    // The waits since the tap add up to 1 + 2 + 5 + 4 = 12 s from a right pick to the next turn.
    EXPECT_NEAR(child.awaitTurn(), 4, kFrame);
    EXPECT_EQ(child.node("Screen").childCount(), 1);
}

TEST(PhonicsLesson, ThreeMissesEndATurnAndTheButtonAsksToPlayAgain) {
    Playtest child(kShortA);
    child.tap("start");
    for (int turn = 0; turn < 4; ++turn) {
        const std::string word = listen(child);
        for (int miss = 0; miss < 2; ++miss) {
            pick(child, word, false);
            EXPECT_EQ(child.sounds().back(), "no");
            EXPECT_NEAR(child.awaitTurn(), 6, kFrame);
        }
        // The third pick is right in the first turn alone, so one word is won after two misses and
        // three are lost at the limit.
        pick(child, word, turn == 0);
        if (turn > 0) {
            EXPECT_EQ(child.sounds().back(), "no");
        }
        if (turn == 1) {
            EXPECT_NEAR(child.awaitTurn(), 7.5 + 3, kFrame);
        }
    }
    EXPECT_THAT(litStars(child), ElementsAre(0));
    // With one word won, the board takes 5 s instead of the 20 s for four; 7.5 s pass before it,
    // giving 15 s.
    EXPECT_NEAR(child.until("host IDFinish"), 7.5 + 5 + 2 + 0.5, kFrame);
    EXPECT_EQ(child.textOf("replay"), "Play Again");

    child.tap("replay");
    EXPECT_NEAR(child.until("scene ShortA"), 0.5, kFrame);
    EXPECT_NEAR(child.awaitTurn(), 4.5, kFrame) << "a replay needs no start button";
}

TEST(PhonicsLesson, AScoreEarnsOnlyTheStarOfItsBand) {
    Playtest child = Playtest::fixture(R"(
- use: theme/phonics/card-lesson
  controller: PhonicsStarters03
  title: Cat, hat, bat
  words: [cat, hat, bat, rat, cat, hat, bat, rat]
)");
    child.tap("start");
    // Stars stay lit from one score to the next, so the order matters: 8 lights star 2 alone, 4
    // adds star 0 and 7 adds star 1.
    const std::pair<int, std::vector<int>> kBands[] = {{1, {}}, {8, {2}}, {4, {0, 2}}, {7, {0, 1, 2}}};
    for (const auto& [score, stars] : kBands) {
        child.find<PhonicsLesson>().checkBonus(score);
        EXPECT_EQ(litStars(child), stars) << score << " of 8";
    }
}

} // namespace
} // namespace lessons
