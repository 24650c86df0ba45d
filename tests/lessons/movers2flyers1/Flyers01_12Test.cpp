/*
 * Plays the worm lesson as a child would and checks what is heard, shown and told to the host, and
 * how many seconds lie between. The Child fixes the order of the questions and presses start, so
 * question q can be matched with field q and with kQuestions[q]. Each test then alternates waiting
 * and tapping: a wait ends at a logged sound or at a condition, and the next duration is measured
 * from there, so the order of the waits matters. The last two tests leave the questions aside and
 * look at the popping of the worms in the first field.
 */
#include "lessons/movers2flyers1/Flyers01_12/Flyers01_12.h"
#include "lessons/movers2flyers1/Flyers01_12/WormController.h"

#include "effects/boards/scene/sentenceBoards.h"
#include "engine/animation/Animator.h"
#include "support/Playtest.h"

namespace lessons::flyers01_12 {
namespace {

constexpr const char* kId = "gamefl1_Flyers0112";
// Tolerance in seconds for the measured moments: 0.08 off passes, 0.12 off fails.
constexpr float kFrames = 0.1F;
// Lies outside the worm indices 0 to 2, so it has to be checked for before `right` goes into a
// node path.
constexpr int kAsleep = -1;

struct Question {
    std::string says;
    int right; ///< The worm that fits, or `kAsleep` for the one on the grass.
};

const Question kQuestions[] = {
    {"The worm with the umbrella is wet.", 1},
    {"This worm is flying a kite.", 0},
    {"The worm with the guitar likes music.", 2},
    {"The sleepy worm is lying on the grass.", kAsleep},
};

// For field 0 and worm 1 this is "Field0/Worm1/Hole/Armature/Body/Touch".
std::string hitArea(int field, int worm) {
    return concat("Field", field, "/Worm", worm, "/Hole/Armature/Body/Touch");
}

/// A child who meets the questions in the order of the content.
class Child : public Playtest {
public:
    Child() : Playtest(kId) {
        find<Flyers01_12>().ISNORANDOM = true;
        tap("start");
    }

    Skeleton& armature(int field, int worm) const { return *get<Worm>(concat("Field", field, "/Worm", worm)).armature; }
    /// The worm of the field that is out of its hole, waiting for one to come out.
    int nextPop(int field) {
        int out = -1;
        until([&] {
            // The search stops at the first worm that can be tapped; were two out at once, the
            // lower index would be returned.
            for (int worm = 0; worm < 3 && out < 0; ++worm) {
                if (canTap(hitArea(field, worm))) {
                    out = worm;
                }
            }
            return out >= 0;
        });
        return out;
    }
    /// Waits for that worm to come out and hits it; returns the moment of the hit.
    float hit(int field, int worm) {
        until([&] { return canTap(hitArea(field, worm)); });
        tap(hitArea(field, worm));
        return now();
    }
};

TEST(Flyers01_12, RightHitsAreJudgedAfterHalfASecondAndTheBoardTellsTheHost) {
    Child child;
    const float started = child.now();
    EXPECT_NEAR(child.until("sound " + kQuestions[0].says), 1.5 + 1.2, kFrames);
    EXPECT_NEAR(child.now() + child.awaitTurn() - started, 1.5 + 3, kFrames);
    for (int q = 0; q < 4; ++q) {
        // From the second question on, the wait counts from the "yes" that ended the previous
        // round, so the sentence is due 6.2 s after that verdict.
        if (q > 0) {
            EXPECT_NEAR(child.until("sound " + kQuestions[q].says), 2.5 + 2.5 + 1.2, kFrames) << q;
            EXPECT_EQ(trimmed(child.textOf("Speech")), kQuestions[q].says);
        }
        float hitAt = 0;
        if (kQuestions[q].right == kAsleep) {
            child.awaitTurn();
            child.tap("consau");
            hitAt = child.now();
            EXPECT_EQ(child.get<Animator>("consau").state(), "Dap");
        } else {
            hitAt = child.hit(q, kQuestions[q].right);
            EXPECT_EQ(child.armature(q, kQuestions[q].right).animation(), "yes");
        }
        EXPECT_TRUE(child.heard("hit"));
        // The gate is closed during the judgement: a second hit is not heard.
        child.tryTap(kQuestions[q].right == kAsleep ? "consau" : hitArea(q, kQuestions[q].right));
        child.until("sound yes");
        EXPECT_NEAR(child.now() - hitAt, 0.5, kFrames);
    }
    EXPECT_NEAR(child.until("sound win"), 2.5 + 2.5, kFrames);
    const float ended = child.now();
    // Read from the board itself, so the expected time below follows its setting.
    const float wait = child.find<StandFinishTVFlyers01_12>().TIMEWAIT;
    EXPECT_NEAR(child.until("sound " + kQuestions[0].says), 2.5, kFrames) << "the board's first step";
    child.until([&] { return child.canTap("replay"); });
    EXPECT_NEAR(child.now() - ended, wait * (4 + 1), kFrames) << "the button a step after the last";
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrames);
    // The extra tap of each round would raise this above four if the closed gate let it through.
    EXPECT_EQ(child.countOf("sound hit"), 4);
    EXPECT_EQ(child.countOf("sound yes"), 4);
    EXPECT_EQ(child.hostCalls().size(), 1U);
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(child.countOf("sound " + kQuestions[q].says), 2) << "asked, and replayed on the board";
    }
}

TEST(Flyers01_12, WrongHitsLeaveTheWormsPoppingAndFailedQuestionsStillReachTheBoard) {
    Child child;
    for (int q = 0; q < 4; ++q) {
        const bool fails = q % 2 == 0;
        if (!fails) {
            if (kQuestions[q].right == kAsleep) {
                child.awaitTurn();
                child.tap("consau");
            } else {
                child.hit(q, kQuestions[q].right);
            }
            child.until("sound yes");
            continue;
        }
        // Only questions 0 and 2 fail. Question 0 has worm 1 right, so worms 2 and then 0 are hit;
        // question 2 has worm 2 right, so 0 and then 1. `kAsleep` does not reach this arithmetic.
        const int wrong = (kQuestions[q].right + 1) % 3;
        child.hit(q, wrong);
        // The animation "yes" marks a worm as hit, not as right; the verdict is the sound.
        EXPECT_EQ(child.armature(q, wrong).animation(), "yes");
        child.until("sound no");
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames) << "the question is tried again";
        // The worms go on after a hit: the next pop comes, and a worm pops again after it.
        const int first = child.nextPop(q);
        // Longer than one pop of 2.6 s, so the second reading cannot find the same pop again.
        child.wait(3);
        const int second = child.nextPop(q);
        EXPECT_NE(first, second);
        child.hit(q, (kQuestions[q].right + 2) % 3);
        child.until("sound no");
        const float failed = child.now();
        // Two misses for each failed question: 2 in all after question 0, and 4 after question 2.
        EXPECT_EQ(child.countOf("sound no"), q + 2);
        child.until("sound " + kQuestions[q + 1].says);
        EXPECT_NEAR(child.now() - failed, 2.5 + 2.5 + 1.2, kFrames);
    }
    child.until("host IDFinish");
    EXPECT_EQ(child.countOf("sound yes"), 2);
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(child.countOf("sound " + kQuestions[q].says), 2) << "every question asked is on the board";
    }
}

TEST(Flyers01_12, AFieldShownAgainGoesOnPoppingAndHearsItsHits) {
    Child child;
    // Waiting for a pop first means that the field is hidden while a worm is out.
    child.nextPop(0);
    EXPECT_EQ(child.get<Animator>("Bird").state(), "normal") << "the idle figure has moved";
    Node& field = child.node("Field0");
    field.hide();
    child.wait(1);
    field.show();
    child.hit(0, kQuestions[0].right);
    EXPECT_EQ(child.armature(0, kQuestions[0].right).animation(), "yes");
    child.until("sound yes");
}

TEST(Flyers01_12, WormsPopOneASecondAfterAnotherAndNeverTheSameTwiceInARow) {
    Child child;
    // Gives the worm whose animation is "Down", or -1 in the pause between two pops.
    const auto popping = [&] {
        for (int worm = 0; worm < 3; ++worm) {
            if (child.armature(0, worm).animation() == "Down") {
                return worm;
            }
        }
        return -1;
    };
    child.until([&] { return child.sees("Field0") && popping() >= 0; });
    int last = popping();
    for (int pop = 0; pop < 6; ++pop) {
        // Each round begins at the moment a worm starts its pop, which is why the full 2.6 s can
        // be measured.
        EXPECT_NEAR(child.until([&] { return popping() < 0; }), 2.6, kFrames) << "one pop out and back";
        EXPECT_NEAR(child.until([&] { return popping() >= 0; }), 1, kFrames) << "the next a second later";
        EXPECT_NE(popping(), last);
        last = popping();
    }
}

} // namespace
} // namespace lessons::flyers01_12
