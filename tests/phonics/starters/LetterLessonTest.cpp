/*
 * Checks a lesson in which the child completes a gapped word by tapping its first letter. The
 * balls in the row are the answers, while the pictures, even that of the asked word, count as
 * misses. Two tests play it through with right and wrong taps, one sends a tap before the first
 * row is laid out, and one runs lessons in which a word has no ball. Taps that the screen would
 * not offer are sent as events straight to the lesson. ZQKEvent::Gamelock tells whether a turn is
 * open: true means that taps are taken.
 */
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "phonics/starters/cardPlay.h"

namespace lessons {
namespace {

using namespace cardplay;
using testing::ElementsAre;

constexpr const char* kFirstSounds = "phonicsstart_FirstSounds";
// kWords, kLetters and kGaps belong together by index: 1 is "cat", "c" and "_at". Change the three
// lists together.
const List<std::string> kWords{"dog", "cat", "bus", "fox"};
const List<std::string> kLetters{"d", "c", "b", "f"};
const List<std::string> kGaps{"_og", "_at", "_us", "_ox"};

std::string letterOf(const std::string& word) {
    // The word must be one of kWords, because its index is used unchecked.
    return kLetters[kWords.indexOf(word)];
}

/// The letter balls in the row, by name.
std::vector<std::string> row(Playtest& child) {
    std::vector<std::string> balls;
    for (const Ref<Node>& ball : child.node("Letters").children()) {
        // Leaves out the node named Ball itself, hidden balls, and those parked 1000 or more from
        // the middle, which may be shown but are out of the row.
        if (ball->name() != "Ball" && ball->isShown() && std::abs(ball->localPosition().x) < 1000) {
            balls.push_back(ball->name());
        }
    }
    return balls;
}

std::string labelOf(Node& card) {
    // The card's text sits in the first child of its second child, so a change in the card's
    // layout has to be followed here.
    return card.child(1).child(0).get<Label>()->text();
}

TEST(PhonicsLesson, TheRightLetterFliesIntoTheCardWhichSaysAndKeepsTheWord) {
    Playtest child(kFirstSounds);
    child.tap("start");
    const float started = child.now();
    EXPECT_TRUE(ZQKEvent::Gamelock) << "the letters take taps from the start";
    // The test for an empty list must come first, as back() on an empty vector is undefined.
    child.until([&] { return !child.sounds().empty() && kWords.contains(child.sounds().back()); });
    EXPECT_NEAR(child.now() - started, 1.5, kFrame) << "the word is heard while its cards are parked";
    EXPECT_EQ(cardsOnStage(child), 0);
    std::string word = child.sounds().back();
    for (int turn = 0; turn < 4; ++turn) {
        // The first word was taken from the sounds above, before the turn was laid out; later
        // words are heard through listen.
        if (turn > 0) {
            word = listen(child, kWords);
        }
        Node& card = cardOf(child, word, kWords);
        child.until([&] { return row(child).size() == 3; });
        child.wait(1);
        EXPECT_THAT(row(child), testing::Contains(letterOf(word)));
        EXPECT_EQ(labelOf(card), kGaps[kWords.indexOf(word)]) << "each card shows its own text in a turn";
        EXPECT_TRUE(showsCue(card));
        // The count before the tap is also the index that the copy will have, since it is added as
        // the last child.
        const int copies = card.childCount();
        const float tapped = child.now();
        child.tap(letterOf(word));
        EXPECT_NEAR(child.until([&] { return card.childCount() == copies + 1; }), 0.5, kFrame);
        EXPECT_FALSE(child.node(letterOf(word)).isShown());
        EXPECT_TRUE(card.child(copies).get<ItemClick>()->isEnabled()) << "a copy keeps its tap, judged as a miss";
        // Counted from the copy's arrival, so the word is said and written 0.5 + 0.5 = 1 s after
        // the tap.
        EXPECT_NEAR(child.until(concat("sound ", word)), 0.5, kFrame) << "the word is said as it is written";
        EXPECT_EQ(labelOf(card), word);
        EXPECT_FALSE(showsCue(card));
        if (turn < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, 5.5, kFrame);
        }
    }
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("replay"), "Replay");
    EXPECT_THAT(litStars(child), ElementsAre(0, 1, 2));
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(PhonicsLesson, PicturesAndOtherLettersAreWrongUntilTheLimit) {
    Playtest child(kFirstSounds);
    child.tap("start");
    for (int turn = 0; turn < 4; ++turn) {
        const std::string word = listen(child, kWords);
        child.until([&] { return row(child).size() == 3; });
        child.wait(1);
        for (int miss = 0; miss < 3; ++miss) {
            const float tapped = child.now();
            if (miss == 0) {
                // Picks the picture of the asked word itself, which must still be judged wrong
                // here.
                pick(child, word, true); // its picture is no letter
            } else {
                const std::vector<std::string> balls = row(child);
                // The result is used without comparing it to the end, so the row must hold a ball
                // other than the answer.
                child.tap(
                    *std::ranges::find_if(balls, [&](const std::string& ball) { return ball != letterOf(word); }));
            }
            EXPECT_EQ(child.node("Mark").get<Animator>()->state(), "no");
            if (turn < 3 || miss < 2) {
                child.awaitTurn();
                // The first two misses reopen the turn after 4 s; the third goes on to the next
                // word after 6 s.
                EXPECT_NEAR(child.now() - tapped, miss < 2 ? 4 : 6, kFrame);
            }
        }
        // The gap is still there after the limit: a missed word is not filled in.
        EXPECT_EQ(labelOf(cardOf(child, word, kWords)), kGaps[kWords.indexOf(word)]);
    }
    child.until("host IDFinish");
    EXPECT_THAT(litStars(child), ElementsAre());
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(PhonicsLesson, ATapBeforeTheFirstLayOutIsJudgedAndTheStaleOpeningDropped) {
    for (const bool rightly : {true, false}) {
        Playtest child(kFirstSounds);
        child.tap("start");
        child.until([&] { return !child.sounds().empty() && kWords.contains(child.sounds().back()); });
        const std::string word = child.sounds().back();
        child.wait(1);
        const float tapped = child.now();
        // The row is not laid out yet, so the event is sent directly. The letter z begins none of
        // the words and is therefore wrong for each of them.
        dispatch(LearnEvent::EVENTITEMS, child.node(rightly ? letterOf(word) : "z"));
        EXPECT_FALSE(ZQKEvent::Gamelock);
        // The first turn's opening falls due 2 s after the tap, while the pick is judged.
        child.wait(2.5F);
        EXPECT_FALSE(ZQKEvent::Gamelock) << (rightly ? "a won turn" : "a missed turn") << " stays closed";
        child.awaitTurn();
        // The same times as for a tap made in an open turn, 5.5 s after a right one and 4 s after
        // a miss.
        EXPECT_NEAR(child.now() - tapped, rightly ? 5.5 : 4, kFrame);
        if (rightly) {
            // The word written by the win has given way to the gapped text by the time the next
            // turn opens.
            EXPECT_EQ(labelOf(cardOf(child, word, kWords)), kGaps[kWords.indexOf(word)]);
            EXPECT_NE(listen(child, kWords), word) << "the next turn asks another word";
        }
    }
}

TEST(PhonicsLesson, AWordWithoutALetterBallIsLoggedAndCanOnlyBeMissed) {
    struct Broken {
        const char* btnWords;
        const char* error;
    };
    // The first case has two letters for three words, so bus gets none; the second gives it a
    // digit, for which there is no ball.
    const Broken kBroken[] = {{"[D, C]", "gives no letter"}, {"[D, C, '7']", "no letter ball"}};
    const List<std::string> words{"dog", "cat", "bus"};
    for (const Broken& broken : kBroken) {
        SCOPED_TRACE(broken.btnWords);
        Playtest child = Playtest::fixture(concat(R"(
- use: theme/phonics/card-lesson
  controller: PhonicsStarters08
  title: Which letter?
  words: [dog, cat, bus]
  wordLists:
    btnWords: )",
                                                  broken.btnWords, R"(
    contentAnswer: [_og, _at, _us]
  companions:
    ItemGird:
      ball: Letters/Ball
      gameplay: Letters
      scaleWord: 1
      headPos: {Pos: [{}, {}, {girdPos: [[-220, -150], [0, -150], [220, -150]]}]}
  play:
    - name: Letters
      children:
        - name: Ball
          hidden: true
          at: [0, -150]
          size: [112, 112]
          Image: {picture: art/ui/circle.svg, color: "#ffb02e"}
          ItemClick: {}
          children: [{use: theme/ui/text, fontSize: 64, size: [100, 100]}]
)"));
        child.expectError(broken.error);
        child.expectError("no letter ball");
        child.tap("start");
        for (int turn = 0; turn < 3; ++turn) {
            const std::string word = listen(child, words);
            if (word != "bus") {
                child.until([&] { return row(child).size() == 3; });
                // The balls are named in lower case although btnWords lists capitals, so the
                // word's own first letter finds its ball.
                child.tap(word.substr(0, 1));
                EXPECT_EQ(child.node("Mark").get<Animator>()->state(), "yes");
                continue;
            }
            for (int miss = 0; miss < 3; ++miss) {
                // A miss sent while the turn is closed would not be judged, so each one waits for
                // the turn to open again.
                child.awaitTurn();
                dispatch(LearnEvent::EVENTITEMS, child.node("z"));
                EXPECT_EQ(child.node("Mark").get<Animator>()->state(), "no") << "a word without a ball is never won";
            }
        }
        child.until("host IDFinish");
        // Two of the three words were won, and the one that cannot be won is enough for "Play
        // Again".
        EXPECT_EQ(child.textOf("replay"), "Play Again");
        EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    }
}

} // namespace
} // namespace lessons
