#include "lessons/movers2flyers1/Flyers01_10/Flyers01_10.h"

#include "lessons/ShootingPlay.h"

namespace lessons::flyers01_10 {
namespace {

using namespace shooting;
using testing::ElementsAre;

constexpr const char* kId = "gamefl1_Flyers0110";
struct Question {
    const char* word;
    const char* ask;
    const char* full;
};
constexpr Question kQuestions[] = {
    {"farm", "Where does the farmer work?", "He works on a farm."},
    {"hospital", "Where does the nurse work?", "She works in a hospital."},
    {"school", "Where does the teacher work?", "She works at a school."},
    {"airport", "Where does the pilot work?", "He works at an airport."},
};

class Child : public Playtest {
public:
    explicit Child(bool showsThree = false) : Playtest(kId) {
        find<Flyers01_10>().ISNORANDOM = true;
        find<Flyers01_10>().IsshowChoin = showsThree;
        tap("start");
    }

    /// Waits for question `turn` and its input, and returns the moment that it began.
    float awaitQuestion(int turn) {
        until(concat("sound ", kQuestions[turn].ask));
        const float asked = now();
        awaitTurn();
        EXPECT_NEAR(now() - asked, 3, kFrames);
        return asked;
    }
    float shootAt(std::string_view word) { return shooting::shoot(*this, word); }
    std::string wrongFor(int turn) const { return kQuestions[(turn + 1) % 4].word; }
};

TEST(Flyers01_10, TheRightWordFliesIntoTheAnswerWhichIsReadAndReplayed) {
    Child child;
    for (const Question& each : kQuestions) {
        EXPECT_EQ(labelOf(child, each.word), each.word) << "the targets keep their words from the start";
    }
    for (int turn = 0; turn < 4; ++turn) {
        const Question& question = kQuestions[turn];
        if (turn == 0) {
            child.awaitQuestion(turn);
        }
        EXPECT_EQ(trimmed(child.textOf("Ask/Label")), question.ask);
        EXPECT_TRUE(child.sees(concat("Pictures/", question.word)));
        EXPECT_TRUE(child.node(concat("Pictures/", question.word, "/Glow/Ring")).isShown());

        const float shot = child.shootAt(question.word);
        child.until([&] { return child.sees("Flying"); });
        EXPECT_NEAR(child.now() - shot, 1, kFrames);
        EXPECT_EQ(child.textOf("Flying"), question.word);
        child.until([&] { return child.get<Animator>("Mark").state() == "yes"; });
        EXPECT_NEAR(child.now() - shot, 1.5, kFrames);
        EXPECT_NEAR(child.until(concat("sound ", question.full)), 1.5, kFrames);
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Reply/Label")), question.full);
        child.until([&] { return stateOf(child, target(question.word)) == "none"; });
        EXPECT_NEAR(child.now() - shot, 4, kFrames);
        if (turn < 3) {
            EXPECT_NEAR(child.awaitQuestion(turn + 1) - shot, 10.5, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_THAT(boardSteps(child, 4),
                ElementsAre(std::pair{kQuestions[0].ask, "Finish0"}, std::pair{kQuestions[1].ask, "Finish1"},
                            std::pair{kQuestions[2].ask, "Finish2"}, std::pair{kQuestions[3].ask, "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Flyers01_10, EveryMissCostsAHeartAndTheLastBringsGameOverWhileTheQuestionStays) {
    Child child;
    child.awaitQuestion(0);
    for (int miss = 0; miss < 3; ++miss) {
        const int praised = child.countOf("sound yes");
        const float missed = child.shootAt(child.wrongFor(0));
        child.tap(target(kQuestions[0].word));
        EXPECT_EQ(child.countOf("sound yes"), praised) << "the input stays closed during the feedback";
        if (miss < 2) {
            child.until([&] { return child.node(concat("Hearts/Heart", miss)).localScale().x < 0.01F; });
        } else {
            child.until([&] { return child.sees("GameOver"); });
            EXPECT_NEAR(child.now() - missed, 0.75 + 2, kFrames) << "game over comes 2 s after the last heart's miss";
            EXPECT_TRUE(child.sees("Hearts/Heart2")) << "the last heart itself stays";
            EXPECT_TRUE(child.heard("gameover"));
        }
        child.awaitTurn();
        EXPECT_NEAR(child.now() - missed, 3.75, kFrames) << "with hearts there is no limit";
        EXPECT_EQ(child.countOf(concat("sound ", kQuestions[1].ask)), 0) << "the question stays";
    }
    EXPECT_EQ(child.find<Flyers01_10>()._failCount, 3) << "the misses of the run";
    child.tap("GameOver/Appear/replay");
    child.until("scene Flyers0110");
    EXPECT_TRUE(child.hostCalls().empty());
}

TEST(Flyers01_10, AChoiceOfThreeShowsTheRightTargetAndTwoOthers) {
    Child child(true);
    for (int turn = 0; turn < 2; ++turn) {
        child.awaitQuestion(turn);
        std::vector<std::string> shown;
        for (const Question& each : kQuestions) {
            if (child.canTap(target(each.word))) {
                shown.push_back(each.word);
            }
        }
        EXPECT_EQ(shown.size(), 3U);
        EXPECT_THAT(shown, testing::Contains(kQuestions[turn].word));
        child.shootAt(kQuestions[turn].word);
    }
}

} // namespace
} // namespace lessons::flyers01_10
