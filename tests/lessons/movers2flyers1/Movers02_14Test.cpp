/*
 * Plays a lesson in which two gaps of a sentence are filled from two sets of tiles and a button
 * checks the result. The parameterised test takes a whole run from a Way, whose seed fixes which
 * sentences are asked and which arrow each picture shows, then follows the run through questions,
 * replay board and host call. The other tests cover a miss, automatic checking and a scene without
 * its board. ZQKEvent::Gamelock reads true while input is open, and times are differences on the
 * child's own clock.
 */
#include "lessons/movers2flyers1/Movers02_14.h"

#include "core/events/ZQKEvent.h"
#include "effects/boards/ResultBoard.h"
#include "templates/sentenceboard/SentenceChild.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kId = "gamemv2_Movers0214";

/// A run in one way: its seed, its sentences in the order of the content, and the arrow of each picture.
struct Way {
    // The seed and the expected content belong together: 0 must give the sentences of kFirstWay
    // and 7 those of kSecondWay.
    std::uint64_t seed;
    std::vector<Sentence> sentences;
    // Runs parallel to the sentences: arrows[2] is looked up under Picture2, and later under
    // Finish2.
    std::vector<std::string> arrows;
};

const Way kFirstWay{0,
                    {{"to the", "left", "The car is going to the left."},
                     {"very", "high", "The bird is flying very high."},
                     {"straight", "up", "The rocket is going straight up."},
                     {"to the", "right", "The fish is swimming to the right."}},
                    {"Arrow0", "Arrow1", "Arrow0", "Arrow1"}};
// The exact flip of the first way. Picture 0 changes from left with Arrow0 to right with Arrow1,
// and the other three pictures swap in the same manner.
const Way kSecondWay{7,
                     {{"to the", "right", "The car is going to the right."},
                      {"very", "low", "The bird is flying very low."},
                      {"straight", "down", "The rocket is going straight down."},
                      {"to the", "left", "The fish is swimming to the left."}},
                     {"Arrow1", "Arrow0", "Arrow1", "Arrow0"}};

std::string other(const std::string& arrow) {
    return arrow == "Arrow0" ? "Arrow1" : "Arrow0";
}

class Movers0214Ways : public testing::TestWithParam<Way> {};

TEST_P(Movers0214Ways, ARunAsksOneWayAndTheBoardTurnsEveryArrow) {
    const Way& way = GetParam();
    Child child(kId, true, {.seed = way.seed});
    for (const Sentence& sentence : way.sentences) {
        // The lookup itself is the check: all four second words must be on tiles before the first
        // question.
        EXPECT_NO_THROW(child.tile("Two", sentence.second));
    }
    child.until("sound effect");
    for (std::size_t at = 0; at < way.sentences.size(); ++at) {
        const Sentence& sentence = way.sentences[at];
        // The input is open as soon as the question is set.
        EXPECT_TRUE(*ZQKEvent::Gamelock);
        EXPECT_NEAR(child.until("sound " + sentence.whole), 1.5, kFrames);
        EXPECT_TRUE(child.sees(concat("Picture", at, "/", way.arrows[at])));
        child.wait(2);
        EXPECT_TRUE(child.boardsAreHome());
        child.choose("One", sentence.first);
        EXPECT_FALSE(child.boardsAreHome());
        child.choose("Two", sentence.second);
        child.tap("btncheck");
        EXPECT_TRUE(child.heard("yes"));
        // Taken before the short wait below, so that the 1 s to the sentence and the 4 s to the
        // next step both count from the check.
        const float checked = child.now();
        child.wait(kFrames);
        EXPECT_EQ(trimmed(child.textOf("Speech")), sentence.whole);
        child.until("sound " + sentence.whole);
        EXPECT_NEAR(child.now() - checked, 1, kFrames);
        child.until(at + 1 == way.sentences.size() ? "sound win" : "sound effect");
        EXPECT_NEAR(child.now() - checked, 4, kFrames);
    }
    const float won = child.now();
    // The board is given the opposite of each picture's arrow; its scenes, which hold their arrows the other way
    // round, show the direction that the question did.
    for (std::size_t at = 0; at < way.sentences.size(); ++at) {
        child.until("sound " + way.sentences[at].whole);
        const std::string scene = concat("Finish", at, "/Appear/");
        EXPECT_TRUE(child.node(scene + way.arrows[at]).isShown()) << scene;
        EXPECT_FALSE(child.node(scene + other(way.arrows[at])).isShown()) << scene;
    }
    child.until("host IDFinish");
    // Four scenes of 5 s and a close of 2.5 s put the end 22.5 s after the win sound.
    EXPECT_NEAR(child.now() - won, 4 * 5 + 2.5, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

INSTANTIATE_TEST_SUITE_P(Both, Movers0214Ways, testing::Values(kFirstWay, kSecondWay));

TEST(Movers02_14, AWrongSentenceCostsAHeartAndTheRetryOpensTheBoardsAgain) {
    Child child(kId);
    child.awaitTurn();
    // One wrong gap is enough: "very" does not fit the car's sentence, whichever direction this
    // run asks for.
    child.choose("One", "very");
    child.choose("Two", "left");
    child.tap("btncheck");
    EXPECT_TRUE(child.heard("no"));
    child.wait(2.5F + config::Delay + kFrames);
    EXPECT_FALSE(child.sees("Heart0"));
    EXPECT_TRUE(child.boardsAreHome());
    // The joined text is empty only if both gaps are.
    EXPECT_EQ(child.textOf("Gap1/Word") + child.textOf("Gap2/Word"), "");
    EXPECT_TRUE(*ZQKEvent::Gamelock);
    EXPECT_EQ(child.textOf("Lead"), "The car is going");
}

TEST(Movers02_14, TheSecondWordChecksAsItLandsAndTheQuestionAdvancesOnce) {
    Child child(kId);
    child.lesson().isAutoCheck = true;
    child.awaitTurn();
    child.choose("One", "to the");
    child.choose("Two", "left");
    EXPECT_TRUE(child.heard("yes"));
    // Two late taps after the praise. Neither may judge the sentence again or move on a second
    // time, hence one "yes" and two effect sounds, one for each question begun.
    child.tryTap("btncheck");
    child.tryTap(child.tile("Two", "high"));
    child.wait(10);
    EXPECT_EQ(child.countOf("sound yes"), 1);
    EXPECT_EQ(child.countOf("sound effect"), 2);
    EXPECT_EQ(child.textOf("Lead"), "The bird is flying");
}

TEST(Movers02_14, WithoutABoardTheButtonTellsOfAMiss) {
    Child child(kId, true, {.seed = kFirstWay.seed});
    child.get<ResultBoard>("End").removeFromNode();
    // A miss on the first question, which wants "to the" and "left". It is what the "Play Again"
    // at the end reflects, though all four sentences are then answered rightly.
    child.answer({"very", "high", ""});
    child.wait(3);
    for (const Sentence& sentence : kFirstWay.sentences) {
        child.answer(sentence);
        child.wait(4);
    }
    child.wait(2);
    EXPECT_EQ(child.textOf("End/replay"), "Play Again");
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

} // namespace
} // namespace lessons
