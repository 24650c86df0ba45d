#include "core/events/ZQKEvent.h"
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

TEST(SingleChoice, TheHostsPauseHoldsTheLessonAndLeavingSilencesIt) {
    Playtest child(kAnimals);
    child.tap("start");
    answer(child);
    child.call("pause");
    child.wait(20);
    EXPECT_EQ(child.countOf("WHERE IS"), 1);
    child.call("play");
    EXPECT_NEAR(child.until("WHERE IS"), 4, 2 * kFrame);

    child.call("ComBackGame");
    const auto soundsBefore = child.sounds();
    child.wait(20);
    EXPECT_EQ(child.sounds(), soundsBefore);
    EXPECT_FALSE(ZQKEvent::Gamelock);
}

} // namespace
} // namespace lessons
