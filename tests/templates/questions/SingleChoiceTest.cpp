/*
 * Plays lessons in which the child taps the one picture that was asked for, five times in the
 * packaged sample and three times in the pets fixture. `answer` takes a question from the heard
 * word to the right tap, with misses in between if wanted. Around it the tests check hearts and
 * rating, the times between questions, the end after three misses, the optional scenes, and what
 * the host is told or can command. Where the order of questions matters, petsInOrder turns the
 * shuffling off.
 */
#include "core/config.h"
#include "core/events/ZQKEvent.h"
#include "engine/animation/Skeleton.h"
#include "support/Playtest.h"
#include "templates/questions/End.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAnimals = "gamespre_Animals";
constexpr int kQuestions = 5;
constexpr float kFrame = 0.04F;

/// Answers one question, after so many wrong taps.
void answer(Playtest& child, int misses = 0) {
    // Read once, before the misses: a wrong tap does not change the question, so the word stays
    // valid until the right tap.
    const std::string word = child.wordHeard();
    for (int miss = 0; miss < misses; ++miss) {
        child.awaitTurn();
        child.tapOtherThan(word);
    }
    child.awaitTurn();
    child.tap(word);
}

int heartsLeft(Playtest& child) {
    return child.node("Hearts").descendants().count() - 1;
}

TEST(SingleChoice, FiveAnswersLeadToTheRatedBoardAndOneReport) {
    // Misses are spread one to a question, so two missed questions leave 3 - 2 = 1 heart and the
    // lesson still reaches its board, with the lower rating.
    const std::pair<int, End::Rating> kRatings[] = {{0, End::kAllRight}, {2, End::kMiddle}};
    for (const auto& [questionsMissed, rating] : kRatings) {
        Playtest child(kAnimals);
        child.tap("start");
        for (int question = 0; question < kQuestions; ++question) {
            answer(child, question < questionsMissed ? 1 : 0);
        }
        EXPECT_EQ(heartsLeft(child), 3 - questionsMissed);
        EXPECT_NEAR(child.until("host IDFinish"), 4 + 3, kFrame);
        EXPECT_TRUE(child.seesText("Well done!"));
        EXPECT_EQ(child.find<End>().Win, rating);
        child.wait(30);
        EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    }
}

TEST(SingleChoice, ARightTapCountsOnceAndTheNextQuestionKeepsItsTimes) {
    Playtest child(kAnimals);
    child.tap("start");
    const std::string word = child.wordHeard();
    EXPECT_TRUE(child.seesText("WHERE IS THE " + upperCase(word) + "?"));
    child.awaitTurn();
    child.tap(word);
    const float tapped = child.now();
    // A second tap at once on the right picture. It must neither delay the next question, timed
    // from the first tap, nor skip it: "WHERE IS" has come up twice by the end.
    child.tap(word);

    EXPECT_NE(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - tapped, 4.5, kFrame);
    child.awaitTurn();
    EXPECT_NEAR(child.now() - tapped, 5, kFrame);
    EXPECT_EQ(child.countOf("WHERE IS"), 2);
}

TEST(SingleChoice, ThirdMissEndsTheLessonAndTheHostHearsNothing) {
    Playtest child(kAnimals);
    child.tap("start");
    const std::string word = child.wordHeard();
    for (int miss = 0; miss < 3; ++miss) {
        child.awaitTurn();
        child.tapOtherThan(word);
    }
    child.wait(30);
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_TRUE(child.heard("gameover"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("replay");
    EXPECT_NEAR(child.until("scene Animals"), 0.5, kFrame);
    child.wordHeard();
    EXPECT_FALSE(child.sees("start")) << "a replay skips the intro";
    EXPECT_FALSE(child.sees("allon")) << "and has no sound switches";
    EXPECT_EQ(heartsLeft(child), 3);
}

/// Three questions in the order of their words. `patch` holds further patches.
Playtest petsInOrder(std::string_view settings, std::string_view patch) {
    // `settings` joins the entries of OneChoin and `patch` opens the list of patches. A comma
    // follows `patch`, so it must not be empty; a test with nothing to add passes "Win: {}". The
    // three Home nodes are the scenes, one for each word.
    return Playtest::fixture(concat(
        "[{use: theme/single-choice, title: Pets, words: [cat, dog, pig], patch: {", patch,
        ", Lesson: {OneChoin: {ISNORANDOM: true, ", settings, "}, DataEditorMore: {wordLists: {scenes: [Homes/*]}}}, ",
        "Cards: {after: [{name: Homes, children: [{for: i in range(3), name: Home$i}]}]}}}]"));
}

TEST(SingleChoice, EachQuestionShowsItsSceneUnlessScenesAreKeptHidden) {
    for (const bool hidesScenes : {false, true}) {
        auto child = petsInOrder(hidesScenes ? "isViewScene: true" : "isViewScene: false", "Win: {}");
        child.tap("start");
        for (int question = 0; const std::string word : {"cat", "dog", "pig"}) {
            child.awaitTurn();
            for (int scene = 0; scene < 3; ++scene) {
                // At most the scene at the question's own index is shown: for "dog", question 1,
                // that is Home1, while Home0 and Home2 stay hidden. With isViewScene on, none is.
                EXPECT_EQ(child.node("Homes").child(scene).isShown(), scene == question && !hidesScenes);
            }
            EXPECT_EQ(child.wordHeard(), word);
            child.tap(word);
            ++question;
        }
    }
}

TEST(SingleChoice, ALostHeartIsCountedAndFliesOffTheCounter) {
    auto child = petsInOrder("isHeart: true", "Win: {}");
    child.tap("start");
    const Node& heart = child.node("FlyingHeart");
    const Vec3 rest = heart.localPosition();
    child.awaitTurn();
    // The first question asks for the cat, so this tap is a sure miss.
    child.tap("dog");
    child.awaitTurn();
    EXPECT_EQ(child.textOf("HeartCounter"), "2");
    // As the next turn opens the heart is still near the middle, on its flight, while the mark has
    // already been put away; 1.1 s later the heart is back where it rested.
    EXPECT_LT(distance(heart.localPosition(), Vec3()), 5);
    EXPECT_EQ(child.node("Mark").localPosition(), config::PosOut);
    child.wait(1.1F);
    EXPECT_LT(distance(heart.localPosition(), rest), 0.01F);
}

TEST(SingleChoice, FishShowTheRatingAndABoardWithItsOwnBridgeTellsTheHost) {
    // Takes the bridge off End and gives Win one of its own, so the report to the host can only
    // come by way of the board.
    auto child = petsInOrder("isQuestion: false", R"(
        End: {Brige: remove},
        Win: {Brige: {}, End: {FISH: [Fish/*]}, children: [{name: Fish, children: [
          {for: i in range(3), name: Fish$i, CallBone: {}, Skeleton: {states: {cado: {}, cavang: {loop: true}}}}]}]})");
    child.tap("start");
    for (int question = 0; question < 3; ++question) {
        answer(child);
    }
    child.until([&] { return child.sees("Win"); });
    EXPECT_NEAR(child.until("sound win"), 5, kFrame);
    for (const Ref<Node>& fish : child.node("Fish").children()) {
        EXPECT_EQ(fish->get<Skeleton>()->animation(), "cavang");
    }
    EXPECT_NEAR(child.until("host IDFinish"), 2.5, kFrame);
}

TEST(SingleChoice, TheHostsPauseHoldsTheLessonAndLeavingSilencesIt) {
    Playtest child(kAnimals);
    child.tap("start");
    answer(child);
    child.call("pause");
    child.wait(20);
    EXPECT_EQ(child.countOf("WHERE IS"), 1);
    child.call("play");
    // The 20 s pause is not counted: after resuming, nearly the whole wait between questions is
    // still to run. Two switches are involved, hence twice the slack.
    EXPECT_NEAR(child.until("WHERE IS"), 4, 2 * kFrame);

    child.call("ComBackGame");
    // Compared as a whole after 20 s, so a single further sound of any kind would fail the test.
    const auto soundsBefore = child.sounds();
    child.wait(20);
    EXPECT_EQ(child.sounds(), soundsBefore);
    EXPECT_FALSE(ZQKEvent::Gamelock);
}

} // namespace
} // namespace lessons
