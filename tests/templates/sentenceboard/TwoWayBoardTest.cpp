#include "templates/sentenceboard/SentenceChild.h"

#include "core/events/ZQKEvent.h"

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr std::string_view kTwoWays = "gamesst2_Starters0203";

/// The sentences of one way, in the order of the content, and the arrow that each picture shows in it.
struct Way {
    std::uint64_t seed;
    std::vector<Sentence> sentences;
    std::vector<std::string> arrows;
};

const Way kFirstWay{0,
                    {{"up", "down", "The balloon goes up, not down."},
                     {"left", "right", "The ball goes left, not right."},
                     {"down", "up", "The kite goes down, not up."}},
                    {"Arrow0", "Arrow1", "Arrow0"}};
const Way kSecondWay{7,
                     {{"down", "up", "The balloon goes down, not up."},
                      {"right", "left", "The ball goes right, not left."},
                      {"up", "down", "The kite goes up, not down."}},
                     {"Arrow1", "Arrow0", "Arrow1"}};

std::string other(const std::string& arrow) {
    return arrow == "Arrow0" ? "Arrow1" : "Arrow0";
}

class TwoWayChild : public Child {
public:
    explicit TwoWayChild(const Way& way) : Child(kTwoWays, false, {.seed = way.seed}) {}

    void answer(const Sentence& sentence) {
        awaitTurn();
        fill(sentence);
    }
};

class TwoWayBoard : public testing::TestWithParam<Way> {};

TEST_P(TwoWayBoard, ARunAsksOneWayWithItsHalfItsReadingsItsTilesAndItsArrows) {
    const Way& way = GetParam();
    TwoWayChild child(way);
    EXPECT_FALSE(child.sees("btncheck"));
    // The orange tiles hold the first words of the way.
    for (const Sentence& sentence : way.sentences) {
        EXPECT_NO_THROW(child.tile("One", sentence.first));
        EXPECT_NO_THROW(child.tile("Two", sentence.second));
    }
    EXPECT_THROW(child.tile("One", way.sentences[1].second), std::runtime_error);

    child.until("sound effect");
    for (std::size_t asked = 0; asked < way.sentences.size(); ++asked) {
        const Sentence& sentence = way.sentences[asked];
        // The reading and the input come together.
        EXPECT_NEAR(child.until("sound " + sentence.whole), 2.5, kFrames);
        EXPECT_TRUE(*ZQKEvent::Gamelock);
        const std::string picture = concat("Pictures/Picture", asked, "/");
        EXPECT_TRUE(child.sees(picture + way.arrows[asked]));
        EXPECT_FALSE(child.sees(picture + other(way.arrows[asked])));

        child.choose("One", sentence.first);
        EXPECT_FALSE(child.boardsAreHome());
        child.tap(child.tile("Two", sentence.second));
        EXPECT_NEAR(child.until("sound yes"), 0.5, kFrames);
        const float checked = child.now();
        EXPECT_FALSE(*ZQKEvent::Gamelock);
        child.frames(1);
        EXPECT_EQ(trimmed(child.textOf("Speech")), sentence.whole);
        EXPECT_NEAR(child.until("sound " + sentence.whole), 1, kFrames);
        child.wait(1);
        EXPECT_TRUE(child.boardsAreHome());
        child.until(asked + 1 < way.sentences.size() ? "sound effect" : "sound win");
        EXPECT_NEAR(child.now() - checked, asked + 1 < way.sentences.size() ? 4.75 : 6, kFrames);
    }

    // The board reads the way's sentences. It is given the opposite of each picture's arrow, and its scenes hold
    // their arrows the other way round, so each shows the direction that its question did.
    for (std::size_t step = 0; step < way.sentences.size(); ++step) {
        child.until("sound " + way.sentences[step].whole);
        child.wait(1);
        const std::string scene = concat("Finish", step, "/Appear/");
        EXPECT_TRUE(child.sees(scene + way.arrows[step])) << scene;
        EXPECT_FALSE(child.sees(scene + other(way.arrows[step]))) << scene;
    }
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

INSTANTIATE_TEST_SUITE_P(Both, TwoWayBoard, testing::Values(kFirstWay, kSecondWay),
                         [](const auto& info) { return info.param.seed == kFirstWay.seed ? "First" : "Second"; });

TEST(TwoWayBoard, AWrongSecondWordCostsAHeartAndGivesTheTilesBackOnce) {
    TwoWayChild child(kFirstWay);
    const Sentence& balloon = kFirstWay.sentences[0];
    child.awaitTurn();
    child.choose("One", balloon.second);
    // A second word on its way when the first has checked does not check again.
    child.tap(child.tile("Two", balloon.first));
    child.tap(child.tile("Two", balloon.second));
    EXPECT_NEAR(child.until("sound no"), 0.5, kFrames);
    EXPECT_NEAR(child.awaitTurn(), 2.5, kFrames);
    EXPECT_FALSE(child.sees("Heart0"));
    EXPECT_TRUE(child.sees("Heart1"));
    EXPECT_FALSE(child.sees("btncheck"));
    EXPECT_TRUE(child.boardsAreHome());
    EXPECT_EQ(child.textOf("Gap1/Word") + child.textOf("Gap2/Word"), "");
    EXPECT_TRUE(child.canTap(child.tile("Two", balloon.second)));

    child.answer(balloon);
    EXPECT_TRUE(child.heard("yes"));
    child.until("sound effect");
    EXPECT_EQ(child.textOf("Lead"), "The ball goes");
    child.wait(10);
    EXPECT_EQ(child.textOf("Lead"), "The ball goes");
    EXPECT_TRUE(child.sees("Heart1"));

    // The run still ends on the board, which replays every sentence and tells the host once.
    child.fill(kFirstWay.sentences[1]);
    child.answer(kFirstWay.sentences[2]);
    child.until("host IDFinish");
    EXPECT_EQ(child.countOf("sound yes"), 3);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    for (const Sentence& sentence : kFirstWay.sentences) {
        EXPECT_EQ(child.countOf("sound " + sentence.whole), 3) << sentence.whole;
    }
}

TEST(TwoWayBoard, TheFlagThatKeepsTheOrderOfOtherBoardsShufflesThisOne) {
    Child child(kTwoWays, true, {.seed = kFirstWay.seed});
    child.until("sound The");
    // Unset, as in the other tests, the balloon comes first.
    EXPECT_EQ(child.sounds().back(), kFirstWay.sentences[1].whole);
}

} // namespace
} // namespace lessons
