/*
 * Plays a lesson in which a sentence is heard and the child shoots the one of three targets that
 * carries its word. The run starts in the order of kThings, while the helpers of ShootingPlay.h
 * find where the labels have landed, so the tests aim by word and not by place. A right shot sends
 * the word flying into the sentence; a first miss allows a retry and a second reveals the answer
 * and drops the question from the replay board. Further tests cover the repeated question and
 * scenes that lack a needed part.
 */
#include "lessons/prestarters/PreStarters01_08/PreStarters01_08.h"

#include "core/relays/LearnClick.h"
#include "lessons/Refusals.h"
#include "lessons/ShootingPlay.h"

namespace lessons::prestarters0108 {
namespace {

using namespace shooting;
using testing::ElementsAre;

constexpr const char* kId = "gamespre_PreStarters0108";
// The order matters twice: it numbers the turns and their Finish scenes, and it decides which two
// wrong words appear beside the right one.
constexpr Thing kThings[] = {{"in", "The cat is in the box."},
                             {"on", "The dog is on the table."},
                             {"under", "The duck is under the table."},
                             {"next to", "The rabbit is next to the box."}};

TEST(PreStarters01_08, TheShooterJumpsOverTheRightWordAndItFliesIntoTheSentence) {
    Playtest child(kId);
    startInOrder<PreStarters01_08>(child);
    EXPECT_TRUE(child.heard(kThings[0].says)) << "the first question comes with the start";
    for (int turn = 0; turn < 4; ++turn) {
        const Thing& thing = kThings[turn];
        // Counted from the question's sentence, at which both the start and the end of each turn
        // below leave the clock.
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
        const std::string place = placeOf(child, thing.word);
        EXPECT_TRUE(child.sees(concat("Pictures/", thing.word)));
        // The other two words are the first two of the content that differ from this one.
        std::set<std::string> labels;
        for (const char* each : kPlaces) {
            labels.insert(labelOf(child, each));
        }
        std::set<std::string> expected{thing.word};
        for (const Thing& other : kThings) {
            // Stops at three words. For "on" this gives "in" and "under"; for "next to" it gives
            // "in" and "on". Sets are compared, so the places of the labels do not matter.
            if (expected.size() < 3 && std::string(other.word) != thing.word) {
                expected.insert(other.word);
            }
        }
        EXPECT_EQ(labels, expected);
        EXPECT_NE(place, "Left") << "the order of the labels moves every word, the right one off the first target";

        // The time of the tap, from which the flight is measured below.
        const float tapped = shoot(child, place);
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_THAT(statesShown(child), ElementsAre(place + "Right"));
        EXPECT_EQ(stateOf(child, "Shooter"), "yes");
        // The shooter stands straight above the target it was sent to, 60 units higher.
        EXPECT_THAT(child.node("Shooter").localPosition(), IsAt(child.node(target(place)).localPosition().x,
                                                                child.node(target(place)).localPosition().y + 60));
        // The gun's sound goes out now too, but the praise still holds the channel of effects.
        EXPECT_NEAR(child.until([&] { return stateOf(child, target(place)) == "Fire"; }), 0.75, kFrames);
        child.until([&] { return child.sees("Flying"); });
        EXPECT_NEAR(child.now() - tapped, 1, kFrames);
        EXPECT_EQ(child.textOf("Flying"), thing.word);
        // The word takes off at 1 s, so the full sentence is said about 3 s after the tap, 1 s
        // before the target goes back to "none".
        EXPECT_NEAR(child.until(concat("sound ", thing.says)), 2, kFrames);
        child.until([&] { return stateOf(child, target(place)) == "none"; });
        EXPECT_NEAR(child.now() - tapped, 4, kFrames);
        if (turn < 3) {
            // Leaves the clock at the next question's sentence, about 6 s after the tap, ready for
            // the 3 s wait at the top of the loop.
            EXPECT_NEAR(child.until(concat("sound ", kThings[turn + 1].says)), 2, kFrames);
            EXPECT_TRUE(statesShown(child).empty()) << "a new question clears the state picture";
        }
    }
    // The last target has just gone back to "none", so the board opens about 6 s after the last
    // tap.
    const float last = child.now();
    child.until([&] { return child.sees("End"); });
    EXPECT_NEAR(child.now() - last, 2, kFrames);
    EXPECT_THAT(boardSteps(child, 4), ElementsAre(std::pair{"in", "Finish0"}, std::pair{"on", "Finish1"},
                                                  std::pair{"under", "Finish2"}, std::pair{"next to", "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_FALSE(child.heard("win")) << "the lesson plays no finish sound of its own";

    // Even with the replay flag set, the reloaded scene must offer its start button.
    LearnClick::isReplay = true;
    child.tap("replay");
    child.until("scene PreStarters0108");
    child.wait(1);
    EXPECT_TRUE(child.canTap("start")) << "this lesson always waits on its intro";
}

TEST(PreStarters01_08, TheSecondMissRevealsTheWordAndTheBoardKeepsOnlyTheRightAnswers) {
    Playtest child(kId);
    startInOrder<PreStarters01_08>(child);
    child.awaitTurn();
    // Both places are found once and used for the second shot too, which works because a retry
    // does not move the labels.
    const std::string right = placeOf(child, "in");
    const std::string wrong = wrongPlace(child, "in");
    const float missed = shoot(child, wrong);
    EXPECT_TRUE(child.heard("no"));
    EXPECT_THAT(statesShown(child), ElementsAre(wrong + "Wrong"));
    EXPECT_EQ(stateOf(child, "Shooter"), "no");
    // The right target, tapped during the feedback on the miss. A praise here would mean that the
    // input was still open.
    child.tap(target(right));
    EXPECT_FALSE(child.heard("yes")) << "the input is closed during the feedback";
    EXPECT_NEAR(child.awaitTurn(), 3.75, kFrames);
    EXPECT_EQ(labelOf(child, right), "in") << "the retry keeps the labels";
    EXPECT_EQ(stateOf(child, target(wrong)), "none");
    // The same 3.75 s, now measured from the shot itself and not from the start of the wait.
    EXPECT_NEAR(missed + 3.75, child.now(), kFrames);

    EXPECT_FALSE(child.get<Animator>("HintLeft").isEnabled()) << "the hints sleep until the first reveal";
    const float failed = shoot(child, wrong);
    child.until([&] { return child.get<Animator>("HintLeft").isEnabled(); });
    // After the second miss the usual 3.75 s of feedback pass first, and the word takes off 2 s
    // later, at 5.75 s.
    EXPECT_NEAR(child.now() - failed, 3.75 + 2, kFrames);
    EXPECT_TRUE(child.get<Animator>("HintRight").isEnabled());
    EXPECT_TRUE(child.sees("Flying"));
    EXPECT_EQ(child.textOf("Flying"), "in");
    child.wait(0.25F);
    EXPECT_LT(child.get<Image>(target(right)).color.a, 1) << "the right target blinks";
    EXPECT_NEAR(child.until("sound The cat is in the box."), 0.25, kFrames);
    EXPECT_NEAR(child.until("sound The dog is on the table."), 2, kFrames);
    // Adds up as 5.75 s to the reveal, two steps of 0.25 s to the sentence and 2 s to the next
    // question.
    EXPECT_NEAR(child.now() - failed, 8.25, kFrames);
    child.tap(target(right));
    EXPECT_FALSE(child.heard("yes")) << "no third try";

    answerTheRest(child, 3);
    child.until([&] { return child.sees("End"); });
    EXPECT_TRUE(child.get<Animator>("HintLeft").isEnabled()) << "the hints stay awake";
    // Scenes keep the number of their question: with "in" failed, the first step shows Finish1 and
    // not Finish0.
    EXPECT_THAT(boardSteps(child, 3), ElementsAre(std::pair{"on", "Finish1"}, std::pair{"under", "Finish2"},
                                                  std::pair{"next to", "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(PreStarters01_08, ALoopedQuestionIsSaidAgainUntilTheFirstTap) {
    Playtest child(kId);
    auto& lesson = child.find<PreStarters01_08>();
    lesson.ISNORANDOM = true;
    // Set before the start, so that the first question already repeats: three times within 8 s.
    lesson.isLoopSound = true;
    child.tap("start");
    child.wait(8);
    EXPECT_EQ(child.countOf("sound The cat is in the box."), 3);
    shoot(child, placeOf(child, "in"));
    // The shot switches the repetition off for the rest of the run, not just for this question.
    EXPECT_FALSE(lesson.isLoopSound);
    child.wait(5);
    EXPECT_EQ(child.countOf("sound The cat is in the box."), 4) << "said once more when the word is in";
    child.wait(5);
    // The second question began about 6 s after the shot and has been open for some 4 s without
    // being said again.
    EXPECT_EQ(child.countOf("sound The dog is on the table."), 1);
}

TEST(ShootingLesson, ASceneWithoutThePopupOrThePictureViewIsRefused) {
    // The second argument supplies the camera that the lesson names, so that the camera is not
    // what the scene lacks.
    expectNeedsPopupAndView("PreStarters01_08: {camera: Eye}", "- {name: Eye, Camera: {}}\n");
}

} // namespace
} // namespace lessons::prestarters0108
