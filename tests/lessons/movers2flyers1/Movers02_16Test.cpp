/*
 * Plays a riddle lesson in which the tapped soldier marches out, fires at a target and walks home.
 * Child fixes the order of the riddles before it starts, finds soldiers by the word on their label
 * and measures each question from the moment its text appears. The first test follows four right
 * answers and checks each stage against the time of the tap. The second spends two misses and
 * checks that the failed riddle is left out of the replay board. ZQKEvent::Gamelock reads true
 * while a tap is accepted.
 */
#include "lessons/movers2flyers1/Movers02_16/Movers02_16.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "lessons/BoardPlay.h"
#include "support/Playtest.h"

namespace lessons::movers02_16 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamemv2_Movers0216";
// The tolerance in seconds for each timing below.
constexpr float kFrames = 0.1F;
struct Riddle {
    const char* word;
    // One string serves three checks: the text in the bubble, the name of the sound that reads it,
    // and the line on the board.
    const char* says;
};
constexpr Riddle kRiddles[] = {
    {"giraffe", "I have a very long neck. Who am I?"},
    {"elephant", "I have a long trunk and big ears. Who am I?"},
    {"zebra", "I have black and white stripes. Who am I?"},
    {"monkey", "I love bananas and climbing trees. Who am I?"},
};
// Works out to x 200 and y 60, compared with the soldier's local position to within one unit.
const Vec3 kFiringPlace{230 - 30, 30 + 30, 0}; // The sample's place, and where a soldier stands to fire.

class Child : public Playtest {
public:
    Child() : Playtest(kId) {
        // Must come before the start tap, since the tests take riddle and scene by the number of
        // the turn.
        find<Movers02_16>().ISNORANDOM = true;
        tap("start");
    }

    /// Waits for that question and its input; returns when it began.
    float awaitQuestion(int turn) {
        until(concat("text Canvas/Play/Speech/Label ", kRiddles[turn].says));
        // This moment is what the caller gets back, although the method returns only when the
        // input opens, about 3 s later. Differences such as the 9.5 s from tap to next question
        // therefore end at the text.
        const float asked = now();
        EXPECT_NEAR(until(concat("sound ", kRiddles[turn].says)), 1.2, kFrames) << "read a moment later";
        awaitTurn();
        EXPECT_NEAR(now() - asked, 3, kFrames);
        return asked;
    }
    Node& soldier(std::string_view word) const {
        for (const Ref<Node>& each : node("Soldiers").children()) {
            // The word is on the soldier's first child, so a change to the order of its children
            // breaks this lookup.
            if (each->child(0).get<Label>()->text() == word) {
                return *each;
            }
        }
        // Marks the test as failed but lets it run on; the first soldier is returned because a
        // reference needs something to refer to.
        ADD_FAILURE() << "no soldier carries " << word;
        return *node("Soldiers").children()[0];
    }
    // Takes the word of the following riddle, wrapping at the end: turn 3 gives (3 + 1) % 4 = 0,
    // the giraffe. It can thus not be the right soldier.
    Node& wrongSoldier(int turn) const { return soldier(kRiddles[(turn + 1) % 4].word); }
    /// Taps that soldier, and returns when.
    float send(Node& soldier) {
        tap(soldier);
        return now();
    }
    std::vector<std::string> soldierStates() const {
        std::vector<std::string> states;
        for (const Ref<Node>& each : node("Soldiers").children()) {
            states.push_back(each->get<Animator>()->state());
        }
        return states;
    }
};

TEST(Movers02_16, TheRightSoldierMarchesFiresAndComesHomeAndTheBoardReplaysEveryRiddle) {
    Child child;
    child.awaitQuestion(0);
    for (int turn = 0; turn < 4; ++turn) {
        Node& soldier = child.soldier(kRiddles[turn].word);
        // Kept before the tap, because the march changes the position and the soldier must be back
        // here when its state is "normal" again.
        const Vec3 home = soldier.localPosition();
        const float tapped = child.send(soldier);
        EXPECT_FALSE(ZQKEvent::Gamelock) << "no second tap during the march";
        child.until([&] { return soldier.get<Animator>()->state() == "gun"; });
        // This and the stages below count from the same tap, so small delays do not add up: at the
        // firing place at 2.5 s, the shot at 3.2 s, the hit at 3.5 s, the praise at 6.5 s and home
        // at 8.5 s.
        EXPECT_NEAR(child.now() - tapped, 2.5, kFrames);
        EXPECT_NEAR(soldier.localPosition().x, kFiringPlace.x, 1);
        EXPECT_NEAR(soldier.localPosition().y, kFiringPlace.y, 1);
        EXPECT_TRUE(child.heard("hit"));
        child.until("sound boom");
        EXPECT_NEAR(child.now() - tapped, 3.2, kFrames);
        EXPECT_TRUE(child.sees("Shot"));
        child.until([&] { return child.get<Animator>("Target").state() == "Fire"; });
        EXPECT_NEAR(child.now() - tapped, 3.5, kFrames);
        // A hit is cheered by all four soldiers, not just by the one that fired.
        EXPECT_THAT(child.soldierStates(), ElementsAre("win", "win", "win", "win"));
        EXPECT_EQ(child.get<Animator>("Speaker").state(), "smile");
        child.until([&] { return soldier.get<Animator>()->state() == "down"; });
        EXPECT_NEAR(child.now() - tapped, 6, kFrames);
        child.until("sound yes");
        EXPECT_NEAR(child.now() - tapped, 6.5, kFrames);
        child.until([&] { return soldier.get<Animator>()->state() == "normal"; });
        EXPECT_NEAR(child.now() - tapped, 8.5, kFrames);
        EXPECT_NEAR(soldier.localPosition().x, home.x, 0.5);
        EXPECT_NEAR(soldier.localPosition().y, home.y, 0.5);
        if (turn < 3) {
            EXPECT_NEAR(child.awaitQuestion(turn + 1) - tapped, 9.5, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_TRUE(child.heard("win")) << "the finish sound";
    EXPECT_THAT(boardSteps(child, 4),
                ElementsAre(std::pair{kRiddles[0].says, "Finish0"}, std::pair{kRiddles[1].says, "Finish1"},
                            std::pair{kRiddles[2].says, "Finish2"}, std::pair{kRiddles[3].says, "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Movers02_16, TheSecondMissOfTheRunEndsItsQuestionAndTheBoardReplaysOnlyTheRightRiddles) {
    Child child;
    child.awaitQuestion(0);
    // Sends the answer event straight from the target, without a tap. The input staying open shows
    // that the lesson has not taken it as an answer.
    dispatch(LearnEvent::EVENTITEMS, child.node("Target"));
    child.frames(2);
    EXPECT_TRUE(ZQKEvent::Gamelock) << "only a soldier is an answer";

    Node& wrong = child.wrongSoldier(0);
    const float missed = child.send(wrong);
    child.until("sound no");
    EXPECT_NEAR(child.now() - missed, 3.5, kFrames);
    EXPECT_EQ(wrong.get<Animator>()->state(), "Fail");
    EXPECT_EQ(child.get<Animator>("Speaker").state(), "sad");
    child.awaitTurn();
    // The verdict falls 3.5 s after the tap and the input opens 3 s after that.
    EXPECT_NEAR(child.now() - missed, 6.5, kFrames) << "a retry while the soldier is still on its way home";
    EXPECT_EQ(wrong.get<Animator>()->state(), "down");
    child.send(child.soldier(kRiddles[0].word));
    child.until("sound yes");

    child.awaitQuestion(1);
    // The first miss on this riddle but the second of the run: the count carries over from the
    // earlier question, so there is no retry.
    const float failed = child.send(child.wrongSoldier(1));
    child.until("sound no");
    // Sums to 6.5 s from the tap to the text of the next riddle: 3.5 s to the verdict, then 2.5 s
    // and 0.5 s.
    EXPECT_NEAR(child.awaitQuestion(2) - failed, 3.5 + 2.5 + 0.5, kFrames) << "the second miss ends the question";
    EXPECT_EQ(child.countOf(concat("sound ", kRiddles[1].says)), 1) << "it is not asked again";
    child.send(child.soldier(kRiddles[2].word));
    child.awaitQuestion(3);
    child.send(child.soldier(kRiddles[3].word));

    child.until([&] { return child.sees("End"); });
    // By step number the board would show the first three scenes, the failed riddle's among them.
    EXPECT_THAT(boardSteps(child, 3),
                ElementsAre(std::pair{kRiddles[0].says, "Finish0"}, std::pair{kRiddles[2].says, "Finish2"},
                            std::pair{kRiddles[3].says, "Finish3"}));
}

} // namespace
} // namespace lessons::movers02_16
