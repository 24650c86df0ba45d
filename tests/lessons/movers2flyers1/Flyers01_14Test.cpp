/*
 * Plays a shooting lesson in which a drifting cloud carries the sentences as targets, and checks
 * the timing of the feedback, the place of the cloud and the steps of the closing board. The Child
 * sets the order and the limit of misses before it presses start; awaitQuestion and shootAt then
 * return the moments from which the tests measure. A right shot, a first miss and a last miss lead
 * to different feedback, and each is followed through to the next question. A small lesson written
 * as text covers the case without a gun, and the last test samples a whole crossing for cards that
 * are cut or overlap.
 */
#include "lessons/movers2flyers1/Flyers01_14/Flyers01_14.h"

#include "lessons/ShootingPlay.h"
#include "lessons/movers2flyers1/Flyers01_14/cloudFly.h"
#include "support/Stage.h"

namespace lessons::flyers01_14 {
namespace {

using namespace shooting;
using testing::ElementsAre;

constexpr const char* kId = "gamefl1_Flyers0114";
// The index serves as the number of the turn, of the target that is right in it and of its picture
// on the board.
constexpr const char* kSentences[] = {"It's sunny.", "It's raining.", "It's snowing.", "It's windy."};
// Seconds the cloud takes to the far left from wherever it sets out, so its speed depends on the
// way that is left.
constexpr float kCrossing = 15;
constexpr float kFarLeft = -1700;

class Child : public Playtest {
public:
    explicit Child(int failMax = 2) : Playtest(kId) {
        // Both settings are made before the tap on start, so the first question already follows
        // them.
        find<Flyers01_14>().ISNORANDOM = true;
        find<Flyers01_14>().FAILMAX = failMax;
        tap("start");
    }

    std::string targetOf(int turn) const { return concat("Cloud/Target", turn); }
    // The next target, wrapping round: turn 0 gives Target1 and turn 3 gives Target0.
    std::string wrongFor(int turn) const { return targetOf((turn + 1) % 4); }
    float cloudX() const { return node("Cloud").localPosition().x; }
    // Comes back when the turn opens, but returns the moment the sentence was heard, 3 s earlier.
    // Differences taken from the result therefore run to the question and not to the open turn.
    float awaitQuestion(int turn) {
        until(concat("sound ", kSentences[turn]));
        const float asked = now();
        awaitTurn();
        EXPECT_NEAR(now() - asked, 3, kFrames);
        return asked;
    }
    /// Waits for the cloud to bring the target into view, and shoots it.
    float shootAt(const std::string& name) {
        until([&] { return canTap(name); }, kCrossing + 1);
        // Only lines logged from the tap on are searched; otherwise the verdict of an earlier turn
        // would be found first.
        const std::size_t before = lines().size();
        tap(name);
        for (std::size_t line = before; line < lines().size(); ++line) {
            if (lines()[line].event() == "sound yes" || lines()[line].event() == "sound no") {
                // The moment comes from the log line, as the clock may have moved on by the time
                // the tap returns.
                return lines()[line].seconds;
            }
        }
        // Records the failure and lets the function go on to a return value; FAIL() would not
        // compile here, since it returns without one.
        ADD_FAILURE() << "the shot at " << name << " was not judged";
        return now();
    }
};

TEST(Flyers01_14, TheCloudDriftsUntilAShotAndTheRightSentenceFliesFromTheFinger) {
    Child child;
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(child.textOf(child.targetOf(turn) + "/Label"), kSentences[turn]) << "target i carries sentence i";
    }
    for (int turn = 0; turn < 4; ++turn) {
        // Later turns were already awaited at the end of the round before. Waiting here again
        // would look for a sentence that has already been said.
        if (turn == 0) {
            child.awaitQuestion(turn);
        }
        EXPECT_TRUE(child.sees("Cloud"));
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), "") << "the bubble waits empty";
        // With x at 700 there would be 2400 units left for the remaining 12 s, so one second would
        // move the cloud 200 to the left.
        const float x = child.cloudX();
        child.wait(1);
        // It set out with the question, 3 s ago, from where it was: 15 s to the far left.
        EXPECT_NEAR(x - child.cloudX(), (x - kFarLeft) / (kCrossing - 3), 2);

        const float shot = child.shootAt(child.targetOf(turn));
        const float place = child.node(child.targetOf(turn)).localPosition().x;
        const float stopped = child.cloudX();
        child.wait(0.5F);
        // Compared exactly, so even a slow drift after the shot fails.
        EXPECT_EQ(child.cloudX(), stopped) << "the shot stops the cloud";
        child.until([&] { return child.sees("Flying"); });
        // After a right shot the sentence flies at 1 s, the mark shows at 1.5 s, the sentence is
        // said at 3 s, the targets move at 4 s and the next question is heard at 10.5 s.
        EXPECT_NEAR(child.now() - shot, 1, kFrames);
        EXPECT_EQ(child.textOf("Flying"), kSentences[turn]);
        EXPECT_FALSE(child.sees("Cloud")) << "a right shot hides the cloud";
        child.until([&] { return child.get<Animator>("Mark").state() == "yes"; });
        EXPECT_NEAR(child.now() - shot, 1.5, kFrames);
        EXPECT_NEAR(child.until(concat("sound ", kSentences[turn])), 1.5, kFrames) << "said again after the answer";
        // The label is read two frames after the sound, not in the same frame.
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), kSentences[turn]);
        if (turn == 0) { // From their first places, every target moves.
            child.until([&] { return child.node(child.targetOf(turn)).localPosition().x != place; });
            EXPECT_NEAR(child.now() - shot, 4, kFrames) << "the targets move a second after the sentence";
        }
        if (turn < 3) {
            EXPECT_NEAR(child.awaitQuestion(turn + 1) - shot, 10.5, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_THAT(boardSteps(child, 4),
                ElementsAre(std::pair{kSentences[0], "Finish0"}, std::pair{kSentences[1], "Finish1"},
                            std::pair{kSentences[2], "Finish2"}, std::pair{kSentences[3], "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Flyers01_14, AMissLetsTheCloudDriftOnAndTheSecondRevealsTheSentence) {
    Child child;
    child.awaitQuestion(0);
    const float missed = child.shootAt(child.wrongFor(0));
    const float stopped = child.cloudX();
    // The state of a miss is written "No" with a capital, while that of a right shot is "yes".
    child.until([&] { return child.get<Animator>("Mark").state() == "No"; });
    EXPECT_NEAR(child.now() - missed, 1.5, kFrames);
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 3.75, kFrames);
    EXPECT_NEAR(child.cloudX(), stopped, 1) << "it waits where the shot stopped it";
    child.wait(1);
    // The divisor is the full 15 s here, not 12, because the cloud stood still until the turn
    // opened. From 550 it would cover 2250 / 15 = 150 units in the second.
    EXPECT_NEAR(stopped - child.cloudX(), (stopped - kFarLeft) / kCrossing, 2) << "what is left of the way takes 15 s";

    const int praised = child.countOf("sound yes");
    const float failed = child.shootAt(child.wrongFor(0));
    child.tap(child.targetOf(0));
    EXPECT_EQ(child.countOf("sound yes"), praised) << "the input stays closed during the feedback";
    const float halted = child.cloudX();
    // Counted after the verdict but before the child's own shot is heard. That shot makes guns +
    // 1, and the one that reveals the right target makes guns + 2.
    const int guns = child.countOf("sound gun");
    child.until([&] { return child.countOf("sound gun") > guns; });
    EXPECT_NEAR(child.now() - failed, 0.5, kFrames) << "the child's own shot is heard after its verdict";
    // The cloud stays where the shot stopped it while the gun shoots the right target for the child to see, and goes
    // as that target's sentence flies.
    child.until([&] { return child.countOf("sound gun") > guns + 1; });
    EXPECT_NEAR(child.now() - failed, 3.75 + 0.5, kFrames);
    child.frames(2);
    EXPECT_TRUE(child.sees(child.targetOf(0) + "/Flame")) << "the right target burns in sight";
    EXPECT_EQ(child.cloudX(), halted);
    child.until([&] { return !child.sees("Cloud"); });
    EXPECT_NEAR(child.now() - failed, 5.75, kFrames);
    EXPECT_TRUE(child.sees("Flying"));
    EXPECT_NEAR(child.until(concat("sound ", kSentences[0])), 1.5, kFrames);
    // That is 4.25 s later than after a right shot, as the right target is first shot for the
    // child.
    EXPECT_NEAR(child.awaitQuestion(1) - failed, 14.75, kFrames);
    for (int turn = 1; turn < 4; ++turn) {
        // Question 1 was awaited just above, so only the turns after it wait here.
        if (turn > 1) {
            child.awaitQuestion(turn);
        }
        child.shootAt(child.targetOf(turn));
    }
    child.until([&] { return child.sees("End"); });
    // Only the right answers, each with its own sentence.
    EXPECT_THAT(boardSteps(child, 3),
                ElementsAre(std::pair{kSentences[1], "Finish1"}, std::pair{kSentences[2], "Finish2"},
                            std::pair{kSentences[3], "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

/// The lesson without a gun: two questions, and a cloud that stands at the middle.
Playtest withoutGun() {
    // The two lists are matched by index: Target0 carries the first sentence and Target1 the
    // second. ISNORANDOM is set in the text itself, so the test needs no Child to fix the order.
    return Playtest::fixture(R"--(
use: theme/board-lesson
controller: Flyers01_14
title: Without a gun
let:
  sentences: [It's sunny., It's raining.]
  names: [Target0, Target1]
settings: {camera: Eye, ISNORANDOM: true}
ItemGame: [Speaker, Flying, Speech]
popup: {txts: [Speech/Label], popups: [Speech]}
clips:
  clipOne: {for: s in sentences, value: "say:$s"}
wordLists:
  contents: $sentences
  btnWords: $names
  image: "$(['Cloud/' + name for name in names])"
  scenes: [Pictures/*]
  sceneFinishs: [Finishes/*]
companions: {viewScreen: {}, TextDrop: {}, cloudFly: {cloud: Cloud, timeLoop: 1000}}
play:
  - {name: Eye, Camera: {}}
  - name: Pictures
    children: [{for: name in names, use: theme/ui/picture, name: $name, picture: "emoji:sun-with-face", hidden: true}]
  - {use: theme/mascot, name: Speaker, who: lulo, driver: Animator}
  - {use: theme/ui/mark}
  - {use: theme/ui/bubble, name: Speech, hidesEmpty: true, scale: 0}
  - name: Cloud
    children: [{for: name in names, use: theme/gun/target, name: $name, x: $(spread(index, count, 250)), y: 0}]
  - {use: theme/ui/text, name: Flying, text: "", hidden: true}
end:
  use: theme/scene-board
  board: StandFinishTVArrowTwoContent
  texts: [Without a gun]
  scenes: [{for: name in names, use: theme/boards/scene, name: Finish$index, picture: "emoji:sun-with-face"}]
)--");
}

TEST(Flyers01_14, WithoutAGunTheCloudGoesAtTheRevealAndTheNextQuestionBringsItBack) {
    auto child = withoutGun();
    child.tap("start");
    child.until(concat("sound ", kSentences[0]));
    child.awaitTurn();
    child.tap("Cloud/Target1");
    child.until("sound no");
    // The input is closed after a miss, so the second try has to wait for the turn to open again.
    child.awaitTurn();
    EXPECT_TRUE(child.sees("Cloud"));
    child.tap("Cloud/Target1");
    child.until("sound no");
    // Nothing shoots the right card: the cloud goes before the sentence is shown, and no card stays to be tapped.
    child.until([&] { return !child.sees("Cloud"); });
    EXPECT_FALSE(child.canTap("Cloud/Target0"));
    child.until(concat("sound ", kSentences[0]));
    child.frames(2);
    EXPECT_EQ(trimmed(child.textOf("Speech/Label")), kSentences[0]);
    EXPECT_FALSE(child.sees("Cloud")) << "through the answer sentence";
    child.until(concat("sound ", kSentences[1]));
    EXPECT_TRUE(child.sees("Cloud")) << "the next question shows it again";
    child.awaitTurn();
    // The card that was wrong twice is the right one for the second sentence, and this one right
    // answer gives the board its single step.
    child.tap("Cloud/Target1");
    child.until([&] { return child.sees("End"); });
    EXPECT_THAT(boardSteps(child, 1), ElementsAre(std::pair{kSentences[1], "Finish1"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Flyers01_14, ACloudAtTheFarLeftStartsAgainFromItsFirstPlaceAndEveryCardIsAlwaysWholeInSight) {
    Child child;
    child.awaitQuestion(0);
    const float begin = child.find<cloudFly>()._begin.x;
    // When the turn opens the cloud has drifted for 3 s, a fifth of its way, and is well to the
    // left of its first place. The condition can therefore hold only once it has started again.
    child.until([&] { return child.cloudX() > begin - 20; }, kCrossing + 1);
    EXPECT_TRUE(child.sees("Cloud"));
    child.wait(1);
    EXPECT_LT(child.cloudX(), begin) << "and crosses again";
    // Wherever a shot stops the cloud, the next question starts from there: every place of the crossing is one.
    const auto [left, right, bottom, top] = screenBoxOf(child.node("Canvas"));
    // Thirty samples half a second apart, the first about a second after the new start. The step
    // of 0.5 is exact in binary, so the count does not vary with rounding.
    for (float crossed = 0; crossed < kCrossing; crossed += 0.5F) {
        for (int k = 0; k < 4; ++k) {
            const auto card = screenBoxOf(child.node(child.targetOf(k)));
            EXPECT_TRUE(card[0] > left && card[1] < right) << "card " << k << " is cut " << crossed << " s on";
            EXPECT_TRUE(child.canTap(child.targetOf(k))) << "card " << k << ", " << crossed << " s on";
            // Each card is compared with its neighbour of the next lower number only.
            if (k > 0) {
                EXPECT_FALSE(overlapOnScreen(child.node(child.targetOf(k)), child.node(child.targetOf(k - 1))));
            }
        }
        child.wait(0.5F);
    }
}

} // namespace
} // namespace lessons::flyers01_14
