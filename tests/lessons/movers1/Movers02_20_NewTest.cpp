/*
 * Plays a memory game of opposites, in which an upper and a lower card are turned one after the
 * other and stay away if they belong together. Cards are addressed by index, and the helpers read
 * their faces and places straight from the scene. The first test follows the pairs through a whole
 * game on a timeline that starts at the second tap, the next one makes wrong tries, and the last
 * builds a game of one pair without a board. `ZQKEvent::Gamelock` is shared by the whole game and
 * tells whether a tap counts.
 */
#include "lessons/movers1/Movers02_20_New/Movers02_20_New.h"

#include "core/events/ZQKEvent.h"
#include "effects/cards/flipCards.h"
#include "engine/animation/Animator.h"
#include "lessons/BoardPlay.h"
#include "support/Playtest.h"

namespace lessons::movers02_20_new {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamemv1_Movers0220New";
constexpr float kFrames = 0.1F;
constexpr int kPairs = 4;
// Upper card i belongs with lower card i. The lower cards follow the upper ones in the scene, so
// the partner of card 1, "happy", is card 5, "sad".
constexpr const char* kUpper[] = {"hot", "happy", "up", "left"};
constexpr const char* kLower[] = {"cold", "sad", "down", "right"};
constexpr float kApart = 1.5F; ///< Between the two taps of a try, so that both cards are read.

Node& card(Playtest& child, int index) {
    return child.node(concat("Cards/Card", index));
}
bool isFaceUp(Playtest& child, int index) {
    return child.sees(concat("Cards/Card", index, "/Face"));
}
// Returns copies of the local positions of cards `first` to `first + count - 1`, so the result
// still holds the old places after the cards have moved.
std::vector<Vec3> placesOf(Playtest& child, int first, int count) {
    std::vector<Vec3> places;
    for (int i = first; i < first + count; ++i) {
        places.push_back(card(child, i).localPosition());
    }
    return places;
}

/// Turns two cards `kApart` apart, and returns when the second was tapped.
float turn(Playtest& child, int first, int second) {
    child.tap(card(child, first));
    child.wait(kApart);
    child.tap(card(child, second));
    return child.now();
}

TEST(Movers02_20_New, EachPairFliesAwayShowsItsPictureAndTheUpperCardsChangePlaces) {
    Playtest child(kId);
    child.tap("start");
    const float started = child.now();
    // Taken before the first deal is over, as the reference for every later deal.
    const std::vector<Vec3> upperHome = placesOf(child, 0, kPairs);
    const std::vector<Vec3> lowerHome = placesOf(child, kPairs, kPairs);
    child.awaitTurn();
    EXPECT_NEAR(child.now() - started, 1.5 + 3, kFrames) << "the first deal, and its gate";
    for (int pair = 0; pair < kPairs; ++pair) {
        // The words stay with the card's index whatever place it is dealt to, so a pair can be
        // found by index throughout.
        EXPECT_EQ(child.textOf(concat("Cards/Card", pair, "/Face/Label")), kUpper[pair]);
        EXPECT_EQ(child.textOf(concat("Cards/Card", kPairs + pair, "/Face/Label")), kLower[pair]);
        if (pair == 0) {
            EXPECT_EQ(placesOf(child, 0, kPairs), upperHome) << "the first deal leaves the cards where they lie";
        } else {
            // Compares with the places at the start, not with those of the deal before. The loop
            // includes upper cards already found: they are invisible, yet take part in the new
            // deal and lie in the row again.
            for (int i = 0; i < kPairs; ++i) {
                EXPECT_NE(card(child, i).localPosition(), upperHome[i]) << "upper card " << i;
                EXPECT_THAT(upperHome, testing::Contains(card(child, i).localPosition()));
            }
            EXPECT_EQ(placesOf(child, kPairs, kPairs), lowerHome) << "the lower cards keep their places";
        }
        child.tap(card(child, pair));
        const float first = child.now();
        // Despite its name, the flag is true while taps count and false while they do not. It
        // stays true after the first card and drops with the second.
        EXPECT_TRUE(ZQKEvent::Gamelock) << "the second card can be tapped at once";
        child.until([&] { return isFaceUp(child, pair); });
        EXPECT_NEAR(child.now() - first, 1, kFrames);
        child.until(concat("sound ", kUpper[pair]));
        // Fills up the time to exactly `kApart` after the first tap. If the word was heard after 1
        // s, half a second is left.
        child.wait(kApart - (child.now() - first));
        child.tap(card(child, kPairs + pair));
        const float second = child.now();
        EXPECT_FALSE(ZQKEvent::Gamelock);
        child.until(concat("sound ", kLower[pair]));
        EXPECT_NEAR(child.now() - second, 1, kFrames);
        // Counted from the second tap: the word at 1 s, the verdict at 2.5, the mark at 3, the
        // cards gone at 3.5, the picture at 5 and the next turn at 11.
        child.until("sound yes");
        EXPECT_NEAR(child.now() - second, 2.5, kFrames);
        child.until([&] { return child.get<Animator>("Mark").state() == "yes"; });
        EXPECT_NEAR(child.now() - second, 3, kFrames);
        child.until([&] { return card(child, pair).localScale().x == 0; });
        EXPECT_NEAR(child.now() - second, 3.5, kFrames);
        EXPECT_EQ(card(child, kPairs + pair).localScale().x, 0);
        // The cards have shrunk to nothing by now, but their position can still be read and shows
        // where the flight ended.
        EXPECT_NEAR(card(child, pair).localPosition().x, 430, 1) << "the pair flew to its place";
        child.until([&] { return child.sees(concat("Pictures/Pair", pair)); });
        EXPECT_NEAR(child.now() - second, 5, kFrames);
        // After the last pair there is no further deal to wait for; the end page follows.
        if (pair < kPairs - 1) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - second, 11, kFrames) << "the next deal's gate";
        }
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_THAT(boardSteps(child, kPairs),
                ElementsAre(std::pair{"hot and cold", "Finish0"}, std::pair{"happy and sad", "Finish1"},
                            std::pair{"up and down", "Finish2"}, std::pair{"left and right", "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Movers02_20_New, CardsThatDoNotBelongTogetherTurnBackAndFoundOnesStayAway) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    child.tap(card(child, 0));
    // A card must not be its own partner. Had this tap counted as the second card, the flag would
    // have dropped and a verdict would follow.
    child.tap(card(child, 0));
    EXPECT_TRUE(ZQKEvent::Gamelock) << "a second tap on the same card counts for nothing";
    child.wait(kApart);
    const float second = child.now();
    child.tap(card(child, 1)); // Two upper cards never make a pair.
    child.until("sound no");
    EXPECT_NEAR(child.now() - second, 2.5, kFrames);
    child.until([&] { return child.get<Animator>("Mark").state() == "No"; });
    EXPECT_NEAR(child.now() - second, 3, kFrames);
    // Both cards have to be face down again before the flag is checked, as the next try starts
    // from there.
    child.until([&] { return !isFaceUp(child, 0) && !isFaceUp(child, 1); });
    EXPECT_NEAR(child.now() - second, 4.5, kFrames) << "face down again";
    EXPECT_TRUE(ZQKEvent::Gamelock);
    EXPECT_EQ(child.countOf("sound yes"), 0);

    turn(child, 0, kPairs);
    child.until("sound yes");
    child.awaitTurn();
    // Card 1 is "happy" and card 6 is "down": one from each row this time, but of different pairs.
    turn(child, 1, kPairs + 2);
    child.until("sound no");
    child.until([&] { return !isFaceUp(child, 1); });
    // Only the two cards of the wrong try turn back. The pair found before must keep its zero
    // scale and must not react to taps.
    EXPECT_EQ(card(child, 0).localScale().x, 0) << "a wrong try leaves the found cards away";
    EXPECT_EQ(card(child, kPairs).localScale().x, 0);
    EXPECT_FALSE(child.canTap(card(child, 0).path()));
}

TEST(Movers02_20_New, WithoutABoardTheLessonTellsTheHostItselfAfterTheLastPair) {
    // The smallest game: one pair, whose cards are made by the `for` entry as `Up` and `Down`. The
    // end page is a bare node with no board on it, so the report to the host has to come from the
    // lesson.
    auto child = Playtest::fixture(R"(
use: theme/board-lesson
controller: Movers02_20_New
title: One pair
clips: {clipOne: ["say:hot"], clipTwo: ["say:cold"]}
wordLists: {contents: [hot], contentAnswer: [cold], image: [Cards/Up, Cards/Down]}
companions:
  ControlLineEffect: {line: [Glow]}
  Brige: {}
play:
  - {use: theme/mascot, name: Speaker, who: lulo, driver: Animator}
  - {use: theme/ui/mark}
  - {use: theme/ui/bubble, name: Speech, scale: 0}
  - {name: Glow, Image: {}, LineGlow: {line: .}}
  - name: Cards
    children:
      - for: "name, y in {'Up': 120, 'Down': -120}"
        name: $name
        at: [0, $y]
        size: [150, 180]
        Image: {}
        ItemClick: {}
        FlipFlopCard: {cards: [Back, Face]}
        children:
          - {name: Back, Image: {catchesPointer: false}}
          - {name: Face, hidden: true, Image: {catchesPointer: false}, children: [{use: theme/ui/text, text: ""}]}
end: {name: End}
)");
    child.tap("start");
    child.awaitTurn();
    // Starts with the lower card, to show that the order of the rows does not matter for a pair.
    child.tap("Cards/Down");
    child.wait(kApart);
    const float second = child.now();
    child.tap("Cards/Up");
    child.until([&] { return child.sees("Glow"); });
    EXPECT_NEAR(child.now() - second, 3.5, kFrames) << "the pair's line lights";
    child.until([&] { return child.sees("End"); });
    // The sum is 8 s after the second tap: 2.5 to the verdict and 5.5 from there to the end page.
    EXPECT_NEAR(child.now() - second, 2.5 + 5 + 0.5, kFrames) << "one pair ends the game";
    const float ended = child.now();
    child.until("host IDFinish");
    // With no board to replay, the host is told half a second after the end page appears.
    EXPECT_NEAR(child.now() - ended, 0.5, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

} // namespace
} // namespace lessons::movers02_20_new
