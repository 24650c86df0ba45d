#include "lessons/movers2flyers1/Flyers01_20.h"

#include "core/events/ZQKEvent.h"
#include "effects/boards/ResultBoard.h"
#include "templates/sentenceboard/SentenceChild.h"

namespace lessons {
namespace {

using testing::IsEmpty;

constexpr const char* kId = "gamefl1_Flyers0120";

struct Asked {
    Sentence sentence; ///< The word of the tiles, then the choice from the panel.
    std::string reply;
};

const Asked kAsked[] = {
    {{"a bike", "riding", "The girl is riding a bike."}, "It takes her to school."},
    {{"a kite", "flying", "The boy is flying a kite."}, "He goes there on Saturdays."},
    {{"an ice cream", "eating", "The man is eating an ice cream."}, "It is very hot today."},
    {{"a book", "reading", "The woman is reading a book."}, "She likes the big ones."},
};

/// The seeds of a run in each way, and the arrow that each picture shows in it.
struct Way {
    std::uint64_t seed;
    std::vector<std::string> arrows;
};
const Way kFirstWay{0, {"Arrow1", "Arrow0", "Arrow1", "Arrow0"}};
const Way kSecondWay{7, {"Arrow0", "Arrow1", "Arrow0", "Arrow1"}};

/// Lands the word of the second row, and then takes the choice from the panel, which checks.
void build(Child& child, const Sentence& sentence) {
    child.choose("Two", sentence.first);
    child.tryTap("Open/arrow1"); // The panel may be open from an earlier try.
    child.tap(child.tile("content0", sentence.second));
}

class Flyers0120Ways : public testing::TestWithParam<Way> {};

TEST_P(Flyers0120Ways, EachQuestionIsReadTwiceAndARightAnswerIsRepliedToInTwoParts) {
    Child child(kId, true, {.seed = GetParam().seed});
    child.until("sound effect");
    for (std::size_t at = 0; at < 4; ++at) {
        const Asked& asked = kAsked[at];
        const float start = child.now();
        EXPECT_NEAR(child.until("sound " + asked.sentence.whole), 1.5, kFrames);
        // The bubble that takes the reply holds this question's, not the last one's.
        EXPECT_EQ(trimmed(child.textOf("Hint")), asked.reply);
        // The choice that checked the last question left the input open.
        child.wait(1.5F);
        EXPECT_TRUE(*ZQKEvent::Gamelock);
        EXPECT_TRUE(child.sees("Picture" + std::to_string(at) + "/" + GetParam().arrows[at]));
        EXPECT_NEAR(child.until("sound " + asked.reply), 5.5, kFrames);
        EXPECT_NEAR(child.now() - start, 8.5, kFrames);
        child.wait(3); // Until the second part has been heard.
        // Both rows hold the words of the blue gap.
        EXPECT_NO_THROW(child.tile("One", asked.sentence.first));
        build(child, asked.sentence);
        EXPECT_TRUE(child.heard("yes"));
        const float checked = child.now();
        child.wait(kFrames);
        EXPECT_EQ(trimmed(child.textOf("Speech")), asked.sentence.whole);
        EXPECT_FALSE(child.sees("Gap1"));
        child.until("sound " + asked.sentence.whole);
        EXPECT_NEAR(child.now() - checked, 0.3, kFrames);
        child.until("sound " + asked.reply);
        EXPECT_NEAR(child.now() - checked, 7.3, kFrames);
        EXPECT_EQ(trimmed(child.textOf("Hint")), asked.reply);
        child.until(at == 3 ? "sound win" : "sound effect");
        EXPECT_NEAR(child.now() - checked, 13.3, kFrames);
    }
    // The board replays every question, and never tells the host.
    for (const Asked& asked : kAsked) {
        child.until("sound " + asked.sentence.whole);
    }
    child.wait(30);
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
    EXPECT_EQ(child.countOf("sound yes"), 4);
}

INSTANTIATE_TEST_SUITE_P(Both, Flyers0120Ways, testing::Values(kFirstWay, kSecondWay));

TEST(Flyers01_20, AWrongAnswerCostsAHeartAndTheQuestionStays) {
    Child child(kId);
    child.awaitTurn();
    build(child, {"a kite", "riding", ""});
    EXPECT_TRUE(child.heard("no"));
    child.wait(3.5F - 2 * kFrames);
    EXPECT_THROW(child.tile("Two", "a kite"), std::runtime_error); // Not yet back.
    child.wait(3 * kFrames);
    EXPECT_TRUE(child.tile("Two", "a kite").isShown());
    EXPECT_EQ(child.textOf("Gap1/Word") + child.textOf("Gap2/Word"), "");
    EXPECT_FALSE(child.sees("Heart0"));
    // A word of the first row is no part of the answer.
    child.choose("One", "a bike");
    child.choose("Two", "a bike");
    child.tap("btncheck");
    EXPECT_TRUE(child.heard("no"));
    child.wait(3.5F);
    build(child, kAsked[0].sentence);
    EXPECT_TRUE(child.heard("yes"));
    EXPECT_FALSE(child.sees("Heart1"));
}

TEST(Flyers01_20, TheButtonChecksWithoutTheAutomaticCheckAndAQuestionAdvancesOnce) {
    for (const bool automatic : {false, true}) {
        Child child(kId);
        child.lesson().isAutoCheck = automatic;
        child.awaitTurn();
        build(child, kAsked[0].sentence);
        EXPECT_EQ(child.heard("yes"), automatic);
        child.tap("btncheck");
        EXPECT_TRUE(child.heard("yes"));
        child.tryTap("Open/arrow1");
        child.tryTap(child.tile("content0", "riding"));
        child.wait(20);
        EXPECT_EQ(child.countOf("sound yes"), 1);
        EXPECT_EQ(child.countOf("sound effect"), 2);
        EXPECT_EQ(child.textOf("Lead"), "The boy is");
    }
}

TEST(Flyers01_20, WithoutABoardTheButtonTellsOfAMiss) {
    Child child(kId);
    child.get<ResultBoard>("End").removeFromNode();
    child.awaitTurn();
    build(child, {"a kite", "riding", ""});
    child.wait(3.5F);
    for (const Asked& asked : kAsked) {
        child.awaitTurn();
        build(child, asked.sentence);
        child.wait(14);
    }
    child.wait(5);
    EXPECT_EQ(child.textOf("End/replay"), "Play Again");
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

} // namespace
} // namespace lessons
