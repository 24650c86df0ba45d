#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "support/Playtest.h"
#include "templates/yesno/YesNoLesson.h"

#include <map>

// The pre-starter yes/no lessons: two children who talk about a picture, a truck that takes the answers away, and
// balloons to pop.
namespace lessons {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kFrames = 0.06F;
constexpr const char* kEating = "gamespre_PreStarters011402";

/// The right answer of each sample's questions, by what the first bubble asks.
const std::map<std::string, std::string> kAnswers{
    {"What does the monkey eat?", "banana"}, {"What does the rabbit eat?", "carrot"},
    {"What does the mouse eat?", "cheese"},  {"What does the dog eat?", "bone"},
    {"What does the bear eat?", "honey"},
};
const std::map<std::string, std::string> kFullAnswers{
    {"banana", "The monkey eats bananas."}, {"carrot", "The rabbit eats carrots."},
    {"cheese", "The mouse eats cheese."},   {"bone", "The dog eats a bone."},
    {"honey", "The bear eats honey."},
};

struct Question {
    std::string answer;
    float start;
};

/// Waits until the first bubble asks something that it did not ask before.
Question nextQuestion(Playtest& child, const std::string& previousAnswer = {}) {
    auto asked = kAnswers.end();
    child.until([&] {
        asked = kAnswers.find(trimmed(child.textOf("Bubble0")));
        return asked != kAnswers.end() && asked->second != previousAnswer;
    });
    return {asked->second, child.now()};
}

/// Taps as soon as the lesson allows, and returns when.
float answer(Playtest& child, const Question& question, bool rightly) {
    child.awaitTurn();
    if (rightly) {
        child.tap("Answers/" + question.answer);
    } else {
        child.tapOtherThan("Answers/" + question.answer);
    }
    return child.now();
}

/// Puts the lesson in the order of its content, before the start.
YesNoLesson& inOrder(Playtest& child) {
    auto& lesson = child.find<YesNoLesson>();
    lesson.checkRandom = true;
    return lesson;
}

TEST(TalkingYesNo, RightAnswersAreSpokenTwiceAndLeadToTheBoardAndTheHost) {
    Playtest child(kEating);
    inOrder(child);
    child.tap("start");
    float due = child.now() + 1.5F;
    Question question;
    for (int turn = 0; turn < 5; ++turn) {
        question = nextQuestion(child, question.answer);
        EXPECT_NEAR(question.start, due, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
        EXPECT_NEAR(child.until("sound " + question.answer), 3, kFrames) << "the second child's reply";
        EXPECT_NEAR(child.timeOf("sound ask-" + question.answer), question.start + 3, kFrames);
        const float tapped = answer(child, question, true);
        EXPECT_NEAR(child.until("Bubble1/Label " + kFullAnswers.at(question.answer)), 1.5F + 1.2F, kFrames);
        due = tapped + (turn < 4 ? 8.5F : 6);
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_NEAR(child.now(), due, kFrames);
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_EQ(child.countOf("sound yes"), 5);
}

TEST(TalkingYesNo, TwoMissesRevealTheAnswerOfTheirOwnQuestionEvenAfterTheLastOne) {
    Playtest child(kEating);
    inOrder(child);
    child.tap("start");
    Question question = nextQuestion(child);
    answer(child, question, false);
    EXPECT_NEAR(child.awaitTurn(), 0.5F, kFrames);
    answer(child, question, true);
    for (int turn = 1; turn < 5; ++turn) {
        question = nextQuestion(child, question.answer);
        answer(child, question, false);
        const float missed = answer(child, question, false);
        // The reply comes after the turn has moved on, and still belongs to this question.
        EXPECT_NEAR(child.until("Bubble1/Label " + kFullAnswers.at(question.answer)), 0.5F + 1 + 2 + 1.2F, kFrames);
        if (turn < 4) {
            EXPECT_NEAR(nextQuestion(child, question.answer).start, missed + 0.5F + 2.5F + 5, kFrames);
        }
    }
    child.until("host IDFinish");
    EXPECT_EQ(child.countOf("sound no"), 9);
    EXPECT_EQ(child.textOf("Line0"), "What does the monkey eat?") << "only the first question comes back";
}

TEST(TalkingYesNo, TheRepeatButtonSpeaksOnlyWhileThereIsAQuestion) {
    Playtest child(kEating);
    inOrder(child);
    EventManager::TriggerEvent(ZQKEvent::SOUNDREPEAT);
    child.tap("start");
    child.wait(1);
    EventManager::TriggerEvent(ZQKEvent::SOUNDREPEAT);
    nextQuestion(child);
    child.awaitTurn();
    child.until("sound banana");
    child.tap("readsound");
    EXPECT_NEAR(child.until("sound banana"), 0, kFrames);
    EXPECT_EQ(child.get<Animator>("readsound").state(), "speak");
    child.wait(2.6F);
    EXPECT_EQ(child.get<Animator>("readsound").state(), "none");
    EXPECT_EQ(child.countOf("sound banana"), 2);
    EXPECT_THAT(child.sounds(), testing::Not(testing::Contains("carrot")));
}

TEST(TalkingYesNo, ThePromptLoopKeepsItsOwnClockAndAGiveUpCanBeSilent) {
    Playtest child(kEating);
    inOrder(child).loopSound = true;
    inOrder(child).NextWhenFail = true;
    child.tap("start");
    const float started = child.now();
    const Question monkey = nextQuestion(child);
    // Ticks at 2.5, 5 and 7.5 s from the start; the input opens at 4.5 s.
    EXPECT_NEAR(child.until("sound ask-banana"), 5 - 1.5F, kFrames);
    EXPECT_NEAR(child.timeOf("sound ask-banana"), started + 5, kFrames);
    answer(child, monkey, false);
    const float missed = answer(child, monkey, false);
    EXPECT_NEAR(nextQuestion(child, "banana").start, missed + 0.5F + 2.5F + 5, kFrames);
    EXPECT_FALSE(child.seesText("The monkey eats bananas."));
    EXPECT_FALSE(child.heard("star"));
}

TEST(TalkingYesNo, ASceneWithoutItsPopupIsRefusedByName) {
    EXPECT_THAT(
        [] {
            Playtest::fixture(R"(
- name: Lesson
  EventManager: {}
  PreStarters01_1402: {scenesGames: [Lesson, Lesson, Lesson], _soundManager: Sounds, contents: [Who purrs?]}
- {name: Sounds, SoundMain: {}}
)");
        },
        testing::ThrowsMessage<std::exception>(HasSubstr("control")));
}

} // namespace
} // namespace lessons
