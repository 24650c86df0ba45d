/*
 * Plays the lesson in which a spoken number is answered by tapping its digit cards from left to
 * right. startOn puts a chosen list of numbers into the lesson, and the tests then follow the
 * bubble's text to know which number is up. Unlike a lesson that closes its input after a miss,
 * this one takes the next card at once, so quick runs of taps are part of what is tested. The
 * tests cover the cards' moods and places, the pointer that helps after repeated misses, the
 * board's replay and an end page without a board.
 */
#include "lessons/starters1/Starters01_13/Starters01_13.h"

#include "core/data/DataEditorMore.h"
#include "core/relays/ItemClick.h"
#include "engine/animation/Animator.h"
#include "lessons/BoardPlay.h"
#include "support/Stage.h"

#include <map>

namespace lessons::starters0113 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamesst1_Starters0113";
constexpr float kFrames = 0.1F;

/// Starts the lesson in the order of its content, on these numbers.
Starters01_13& startOn(Playtest& child, List<int> numbers) {
    // The random order is switched off before the tap, and the numbers go in right after it with
    // no waiting between, so the first turn already uses them. Let no time pass between the two
    // steps.
    auto& lesson = child.find<Starters01_13>();
    lesson.ISNORANDOM = true;
    child.tap("start");
    lesson._randomContent = std::move(numbers);
    return lesson;
}

// Finds a card by the id on its ItemClick, a string of one digit, and not by node name, as the
// cards may share one. A digit without a card throws and so fails the test at once.
Node& card(Playtest& child, char digit) {
    for (const Ref<Node>& each : child.node("Cards").children()) {
        if (each->get<ItemClick>()->id == std::string{digit}) {
            return *each;
        }
    }
    throw std::runtime_error("no card for that digit");
}

// Cards are compared with slots by local position, which is meaningful only while both parents
// share the same origin and scale.
Vec3 slot(const Playtest& child, int which) {
    return child.node(which == 0 ? "Slots/First" : "Slots/Second").localPosition();
}

float tapCard(Playtest& child, char digit) {
    child.tap(card(child, digit));
    return child.now();
}

std::string shown(const Playtest& child) {
    return trimmed(child.textOf("Speech/Label"));
}

std::string stateOf(const Node& node) {
    return node.get<Animator>()->state();
}

TEST(Starters01_13, TheMarkStandsClearOfTheSoundButtonsAndTheBubble) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    EXPECT_EQ(whatTheMarksCover(child, {"Speech"}), "");
}

TEST(Starters01_13, EachNumberIsAnsweredWithItsDigitsAndCountedOnce) {
    Playtest child(kId);
    // Covers the kinds of number: a single digit, a round ten, tens with units, and ten itself.
    // Twenty comes last and leads into the end page.
    startOn(child, {7, 40, 47, 10, 20});
    const char* words[] = {"seven", "forty", "forty seven", "ten", "twenty"};
    for (int turn = 0; turn < 5; ++turn) {
        child.until([&] { return shown(child) == words[turn]; });
        // 47 is spoken in two parts, "forty" and then "seven", while the bubble shows "forty
        // seven" from the start.
        EXPECT_TRUE(child.heard(turn == 2 ? "forty" : words[turn]));
        if (turn == 0) {
            EXPECT_NEAR(child.awaitTurn(), 3, kFrames) << "the input opens once, with the first number";
        }
        if (turn == 2) {
            const float shownAt = child.now();
            child.until("sound seven");
            EXPECT_NEAR(child.now() - shownAt, 1, kFrames) << "the units follow the tens after their pause";
        }
        // The digits are tapped in written order, so 47 gives 4 and then 7. The variable last ends
        // up with the time of the final digit, from which the feedback is timed.
        const std::string digits = std::to_string(child.find<Starters01_13>()._randomContent[turn]);
        float last = 0;
        for (const char digit : digits) {
            last = tapCard(child, digit);
        }
        // A number with one digit gets its feedback 1 s sooner than one with two: the clapping
        // starts at 1.5 s against 2.5 s, and the next number comes at 3.25 s against 4.25 s.
        if (digits.size() == 1) {
            child.until([&] { return stateOf(child.node("Mark")) == "yes"; });
            EXPECT_NEAR(child.now() - last, 0.5, kFrames);
            child.wait(0.1F);
            tapCard(child, digits[0]); // a second right tap during the feedback decides nothing more
            child.wait(0.5F);
            EXPECT_THAT(card(child, digits[0]).localPosition(), IsAt(slot(child, 0).x, slot(child, 0).y));
            // Zero is not part of the answer 7: the cards looked at beside the answer clap, while
            // the tapped card smiles.
            child.until([&] { return stateOf(card(child, '0')) == "clap"; });
            EXPECT_NEAR(child.now() - last, 1.5, kFrames);
            EXPECT_EQ(stateOf(card(child, digits[0])), "smile");
            child.until([&] { return shown(child) != words[turn]; });
            EXPECT_NEAR(child.now() - last, 3.25, kFrames);
        } else if (turn < 4) {
            // Card 5 occurs in none of 40, 47 and 10, so it can stand for the onlookers in these
            // turns.
            EXPECT_NEAR(child.until([&] { return stateOf(card(child, '5')) == "clap"; }), 2.5, kFrames);
            // About 3.5 s after the last tap, still before the 4.25 s at which the cards are sent
            // home.
            child.wait(1);
            EXPECT_THAT(card(child, digits[0]).localPosition(), IsAt(slot(child, 0).x, slot(child, 0).y));
            EXPECT_THAT(card(child, digits[1]).localPosition(), IsAt(slot(child, 1).x, slot(child, 1).y));
            child.until([&] { return shown(child) != words[turn]; });
            EXPECT_NEAR(child.now() - last, 4.25, kFrames);
            // The card keeps its home position in oldPos, so the expected place need not be
            // written down here.
            const Vec3 home = card(child, digits[0]).get<ItemClick>()->oldPos;
            EXPECT_THAT(card(child, digits[0]).localPosition(), IsAt(home.x, home.y))
                << "the cards go home with the next number";
        }
    }
    const float last = child.now();
    child.until([&] { return child.sees("End"); });
    // The last number has no successor; the end page comes 2 s after the time at which the next
    // number would have appeared.
    EXPECT_NEAR(child.now() - last, 6.25, kFrames);
    // Marks the end of the sounds made during the turns, so that the words the board says can be
    // told from the same words heard earlier.
    const std::size_t heardBefore = child.sounds().size();
    const auto steps = boardSteps(child, 5);
    // The step's text comes from the content and its sound from the number played, so the first
    // step reads "one" although its turn was on 7.
    EXPECT_EQ(steps.front(), (std::pair<std::string, std::string>{"one", "Finish0"}));
    child.until("host IDFinish", 60);
    // Each step reads its turn's word, and after its second label says the whole number that the child found.
    const std::vector<std::string> heard = child.sounds();
    const std::vector<std::string> board(heard.begin() + static_cast<std::ptrdiff_t>(heardBefore), heard.end());
    EXPECT_THAT(board, testing::IsSupersetOf({"seven", "forty", "forty seven", "ten", "twenty"}));
    // The single "forty" belongs to 40. If the board said 47 in parts, a second one would be
    // counted.
    EXPECT_EQ(std::ranges::count(board, "forty"), 1) << "forty-seven is not cut short";
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Starters01_13, MissesAreRetriedAndFromTheThirdAPointerShowsTheCard) {
    Playtest child(kId);
    startOn(child, {47, 3});
    child.awaitTurn();
    Node& help = child.node("Help");
    for (int miss = 1; miss <= 3; ++miss) {
        const float tapped = tapCard(child, '5');
        EXPECT_EQ(stateOf(card(child, '5')), "sad");
        // Stops just short of the 3 s after which the sad card recovers, to show that the pointer
        // does not come early.
        child.wait(2.9F);
        EXPECT_FALSE(child.sees("Help"));
        child.until([&] { return stateOf(card(child, '5')) == "none"; });
        EXPECT_NEAR(child.now() - tapped, 3, kFrames);
        EXPECT_EQ(child.sees("Help"), miss == 3) << "after " << miss << " misses";
    }
    // The pointer is set off from the card it means: 40 to the left of the first digit's card, at
    // height -178 + 35 = -143. For the second digit the shift is 30.
    EXPECT_THAT(help.localPosition(), IsAt(card(child, '4').localPosition().x - 40, -178 + 35));

    tapCard(child, '4');
    EXPECT_FALSE(child.sees("Help")) << "every tap puts the pointer away";
    child.wait(1.1F);
    EXPECT_THAT(card(child, '4').localPosition(), IsAt(slot(child, 0).x, slot(child, 0).y));
    // A right first digit does not clear the misses of the turn, so one more miss brings the
    // pointer back, this time after 1.25 s.
    const float missed = tapCard(child, '1');
    child.until([&] { return child.sees("Help"); });
    EXPECT_NEAR(child.now() - missed, 1.25, kFrames);
    EXPECT_THAT(help.localPosition(), IsAt(card(child, '7').localPosition().x - 30, -178 + 35));
    EXPECT_THAT(card(child, '4').localPosition(), IsAt(slot(child, 0).x, slot(child, 0).y))
        << "the right first digit stays";

    tapCard(child, '7');
    child.until([&] { return shown(child) == "three"; });
    EXPECT_FALSE(child.sees("Help")) << "the misses of a turn do not carry into the next";
    tapCard(child, '1');
    EXPECT_FALSE(child.sees("Help"));
}

TEST(Starters01_13, APointerDueAfterTheTurnWasAnsweredIsNotShown) {
    Playtest child(kId);
    startOn(child, {47, 3});
    child.awaitTurn();
    // Each of these two misses is left to run out, so the next one is the third and would bring
    // the pointer 3 s later.
    for (int miss = 0; miss < 2; ++miss) {
        tapCard(child, '5');
        child.wait(3.1F);
    }
    tapCard(child, '5');
    tapCard(child, '4');
    tapCard(child, '7');
    // Past the 3 s at which the pointer was due, yet before the next number at 4.25 s, so the
    // pointer is looked for while 47 is still up.
    child.wait(3.5F);
    EXPECT_FALSE(child.sees("Help")) << "the third miss's pointer was for a number already answered";
}

TEST(Starters01_13, TenIsAtLeastShownWhereTheSceneReadsOnlyOneToNine) {
    Playtest child(kId);
    // A reference into the lesson's own data: cutting both lists to nine entries leaves ten
    // without a word or a clip. It is done before the start, and the bubble then falls back to the
    // digits.
    auto& data = child.find<DataEditorMore>().wordLists;
    data.clip[0].clipOne.resize(9);
    data.wordClip[0].clipOne.resize(9);
    startOn(child, {10, 3});
    child.until([&] { return shown(child) == "10"; });
    child.awaitTurn();
    // The turn can still be answered without the word, and the lesson moves on to the next number.
    tapCard(child, '1');
    tapCard(child, '0');
    child.until([&] { return shown(child) == "three"; });
}

/// The lesson on two numbers, with an end page that has only a replay button and a bridge to the host.
Playtest withoutBoard() {
    // Two entries in contents make two turns, and the five words cover the numbers 3 and 5 used
    // below. The cards are centred by (digit - 4.5) * 104, so they run from -468 for 0 to 468 for
    // 9.
    return Playtest::fixture(R"(
use: theme/board-lesson
controller: Starters01_13
title: Numbers
settings: {ISNORANDOM: true}
companions: {Brige: {id: st0113}}
let:
  ones: [one, two, three, four, five]
ItemGame: [~, ~, Slots/First, Slots/Second, Tap, Help, End/replay]
clips: {clipOne: {for: word in ones, value: "say:$word"}}
wordLists:
  contents: [first, second]
  wordClip: [{clipOne: $ones}]
  image: [Cards/*]
play:
  - {use: theme/mascot, name: Speaker, who: lulo, driver: Animator}
  - {use: theme/ui/bubble, name: Speech}
  - {use: theme/ui/mark}
  - name: Slots
    children: [{name: First, at: [-70, 20]}, {name: Second, at: [70, 20]}]
  - name: Cards
    children:
      - for: digit in range(10)
        name: Number
        at: [$((digit - 4.5) * 104), -200]
        size: [96, 120]
        Image: {picture: art/ui/card.svg}
        ItemClick: {id: "$digit"}
        Animator: {start: none, states: {none: {}, smile: {}, sad: {}, clap: {}}}
  - {use: theme/ui/picture, name: Tap, picture: emoji:backhand-index-pointing-up, hidden: true}
  - {use: theme/ui/picture, name: Help, picture: emoji:backhand-index-pointing-down, hidden: true}
end:
  children: [{use: theme/ui/button, name: replay, text: Again}]
)");
}

TEST(Starters01_13, WithoutABoardTheButtonTellsOfAMissInTheLastTurnOnly) {
    for (const bool missesLast : {false, true}) {
        SCOPED_TRACE(missesLast ? "a miss in the last turn" : "a miss in the first turn only");
        auto child = withoutBoard();
        startOn(child, {3, 5});
        child.awaitTurn();
        tapCard(child, '4');
        // Follows the miss at once, since a wrong card does not close the input here.
        tapCard(child, '3');
        child.until([&] { return shown(child) == "five"; });
        if (missesLast) {
            tapCard(child, '4');
        }
        tapCard(child, '5');
        child.until([&] { return child.sees("End"); });
        child.wait(3);
        // Only the last turn decides: a miss on 3 followed by a flawless 5 still reports to the
        // host, while a miss on 5 changes the label and holds the report back.
        EXPECT_EQ(trimmed(child.textOf("replay/Label")), missesLast ? "TryAgain" : "replay");
        EXPECT_EQ(child.hostCalls().size(), missesLast ? 0U : 1U);
    }
}

} // namespace
} // namespace lessons::starters0113
