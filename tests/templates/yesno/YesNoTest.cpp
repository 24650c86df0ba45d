/*
 * Plays whole yes/no lessons as a child would and checks what is seen and heard, when, and what
 * the host is told. A run taps "start", lets nextQuestion recognise the question by its bubble
 * text, and hands the result to answer or giveUp, which wait for the input to open before tapping.
 * The YesNoSample tests repeat two such runs over three sample lessons with their own timings,
 * while the other tests mostly build a lesson of two questions with pets() and vary its keys. Many
 * timings are measured from the previous wait or tap, so the order of the steps in a test matters.
 */
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "pack/Fixture.h"
#include "support/Playtest.h"
#include "templates/yesno/YesNoLesson.h"
#include "templates/yesno/YesNoPlay.h"

#include <map>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tolerance in seconds for each timing check below.
constexpr float kFrames = 0.06F;
constexpr const char* kCounting = "gamespre_PreStarters0102";
constexpr const char* kJobs = "gamefl1_Flyers0109";
constexpr const char* kAnimals = "gamemv2_Movers0201";

// Keyed by the trimmed text of Bubble0. A text that is not listed here is not taken for a
// question, so nextQuestion goes on waiting. One answer may have several texts: the cat question
// shows as "Who purrs?" or as "It is . . .", depending on the controller.
const std::map<std::string, std::string> kAnswers{
    {"How many pigs?", "three"},
    {"How many horses?", "one"},
    {"How many ducks?", "five"},
    {"How many cows?", "two"},
    {"How many cats?", "four"},
    {"Who flies a plane?", "pilot"},
    {"Who puts out fires?", "firefighter"},
    {"Who works in a hospital?", "doctor"},
    {"Who travels in a rocket?", "astronaut"},
    {"Who paints pictures?", "artist"},
    {"The . . . can swim but it can't fly.", "penguin"},
    {"The . . . can walk in the desert for days.", "camel"},
    {"The . . . can talk.", "parrot"},
    {"The . . . can eat leaves from tall trees.", "giraffe"},
    {"The . . . can carry its baby in a pocket.", "kangaroo"},
    {"Who purrs?", "cat"},
    {"Who barks?", "dog"},
    {"It is . . .", "cat"},
    {"A dog barks.", "dog"}, // with the reply in the bubble, where it has no gap
};

// Supplies kAnswers to the function of the same name in YesNoPlay.h. Pass the answer just dealt
// with, because its question can still stand in the bubble and would otherwise be found again at
// once.
AskedQuestion nextQuestion(Playtest& child, const std::string& previousAnswer = {}) {
    return nextQuestion(child, kAnswers, previousAnswer);
}

/// A lesson of two questions in their order, with these further keys.
Playtest pets(std::string_view keys) {
    // The keys are appended as they are to the same YAML list item, so each must be indented by
    // two spaces like "title", and deeper levels further.
    return Playtest::fixture(concat(R"(
- use: theme/yesno/listen-and-tap
  title: Pets
  questions:
    - {answer: cat, ask: Who purrs?, gap: It is . . ., full: A cat purrs., clue: emoji:yarn}
    - {answer: dog, ask: Who barks?, full: A dog barks., clue: emoji:bone}
)",
                                    keys));
}

// Expected delays of one sample lesson, in seconds. The fields named after an answer or a miss
// count from the tap, and input counts from the moment the question appears.
struct Pace {
    const char* id;
    float firstQuestion;
    float input;
    float rightToNext;
    float rightToEnd; ///< After the last question.
    float retry;
    float secondMissToNext;
    float endToHost; ///< With five right answers.
};

class YesNoSample : public testing::TestWithParam<Pace> {};

// The lesson id becomes the last part of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, YesNoSample,
                         testing::Values(Pace{kCounting, 1.5F, 1.5F, 8.5F, 8.5F, 3, 6, 27.5F},
                                         Pace{kJobs, 0.5F, 3, 7.1F, 7.1F, 1, 8.5F, 27.5F},
                                         Pace{kAnimals, 1.5F, 3, 9.5F, 8.5F, 2.5F, 10.5F, 27.5F}),
                         [](const auto& row) { return std::string(row.param.id); });

TEST_P(YesNoSample, RightAnswersLeadToTheBoardAndTheHostAndAReplaySkipsTheIntro) {
    const Pace pace = GetParam();
    Playtest child(pace.id);
    child.tap("start");
    // Holds the time at which the next thing is expected: a question at first, and the board after
    // the last turn.
    float due = child.now() + pace.firstQuestion;
    AskedQuestion question;
    for (int turn = 0; turn < 5; ++turn) {
        question = nextQuestion(child, question.answer);
        EXPECT_NEAR(question.start, due, kFrames);
        EXPECT_NEAR(child.awaitTurn(), pace.input, kFrames);
        // The question is spoken 3 s after it appears, but the counting lesson opens its input
        // after 1.5 s. Two more seconds bring the run to 3.5 s there, so the sound is already on
        // record when timeOf looks for it.
        child.wait(2);
        EXPECT_NEAR(child.timeOf("sound ask-" + question.answer), question.start + 3, kFrames);
        // The input is open by now, so answer taps without delay and returns the time of the tap.
        // In the animal lesson a tap at 20 s would put the next question at 29.5 s, but the board
        // after the fifth at 28.5 s.
        due = answer(child, question, true) + (turn < 4 ? pace.rightToNext : pace.rightToEnd);
        child.until("sound star");
        child.until("sound " + question.answer, 2);
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_NEAR(child.now(), due, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), pace.endToHost, kFrames);
    // The label depends on the result: it reads "replay" after five right answers, and "Play
    // Again" in the test below, where four questions were missed.
    EXPECT_EQ(child.textOf("replay"), "replay");

    // The replay loads a scene again and goes straight to a question, without a start button. The
    // host still has its single "game" call at that point.
    child.tap("replay");
    child.until("scene ");
    nextQuestion(child);
    EXPECT_FALSE(child.sees("start"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST_P(YesNoSample, TwoMissesRevealTheAnswerAndKeepItOffTheBoard) {
    const Pace pace = GetParam();
    Playtest child(pace.id, {.seed = 2});
    child.tap("start");
    // The first question is missed once and then answered, which still counts as found. The four
    // others are missed twice, so just this one may be named on the board.
    const AskedQuestion found = nextQuestion(child);
    answer(child, found, false);
    EXPECT_NEAR(child.awaitTurn(), pace.retry, kFrames);
    answer(child, found, true);

    AskedQuestion question = nextQuestion(child, found.answer);
    for (int turn = 1; turn < 5; ++turn) {
        const float missed = giveUp(child, question);
        // The revealed answer stands between spaces, as in " three ", which tells it apart from
        // the same word elsewhere.
        child.until([&] { return child.seesText(" " + question.answer + " "); }, pace.secondMissToNext);
        if (turn < 4) {
            question = nextQuestion(child, question.answer);
            EXPECT_NEAR(question.start, missed + pace.secondMissToNext, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    child.wait(1);
    // Marks where the board's own sounds begin, after a second in which earlier ones can finish
    // starting. What follows up to the host call must be exactly one sound, the answer that was
    // found.
    const auto before = child.sounds().size();
    child.until("host IDFinish");
    const auto sounds = child.sounds();
    EXPECT_THAT(std::vector(sounds.begin() + before, sounds.end()), ElementsAre(found.answer));
    EXPECT_EQ(child.textOf("replay"), "Play Again");
}

TEST(YesNo, TheCountingLessonMovesOnWithoutAPopup) {
    Playtest child(kCounting);
    auto& lesson = child.find<YesNoLesson>();
    // Both members are changed before the start. Without a control there is no popup to lead to
    // the next question, and with checkRandom set the questions come in the written order, which
    // the loop below relies on because it never reads the bubble.
    lesson.control = {};
    lesson.checkRandom = true;
    child.tap("start");
    for (const char* number : {"three", "one", "five", "two", "four"}) {
        answer(child, {number, 0}, true);
    }
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("replay"), "replay");
}

TEST(YesNo, StrayEventsNeitherDecideATurnAgainNorRestartTheLesson) {
    auto child = pets("  settings: {checkRandom: true}");
    child.find<YesNoLesson>().callSettings();
    EventManager::TriggerEvent(ZQKEvent::YES);
    child.tap("start");
    for (const char* pet : {"cat", "dog"}) {
        answer(child, {pet, 0}, true);
        // The three events come 1, 2 and 3 s after the tap, while the feedback to that answer
        // still runs. A second verdict would raise the counts of "yes" and "star" above two or
        // make "no" heard, and a restart would disturb the single host call.
        for (const char* stray : {ZQKEvent::YES, ZQKEvent::NO, ZQKEvent::STARTGAME}) {
            child.wait(1);
            EventManager::TriggerEvent(stray);
        }
    }
    child.wait(60);
    EXPECT_EQ(child.countOf("sound yes"), 2);
    EXPECT_EQ(child.countOf("sound star"), 2);
    EXPECT_FALSE(child.heard("no"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

// Before the input opens, and once it is open, by an event that no button closed the input for.
TEST(YesNo, AVerdictKeepsTheInputClosedThroughTheFeedback) {
    for (const bool isOpen : {false, true}) {
        auto child = pets("  settings: {checkRandom: true}");
        child.tap("start");
        nextQuestion(child);
        if (isOpen) {
            child.awaitTurn();
        }
        EventManager::TriggerEvent(ZQKEvent::YES);
        // Despite its name, Gamelock is false while the input is closed.
        EXPECT_FALSE(ZQKEvent::Gamelock) << isOpen;
        // 7.1 s lead from the verdict to the next question and 3 s more to its input, so 10.1 s in
        // both cases. An input clock left running from the first question would open it earlier.
        EXPECT_NEAR(child.awaitTurn(), 7.1F + 3, kFrames) << isOpen;
    }
}

TEST(YesNo, ThePromptRepeatsUntilATapAndASilentGiveUpRevealsNothing) {
    auto child = pets("  settings: {checkRandom: true, loopSound: true, NextWhenFail: true}");
    child.tap("start");
    const AskedQuestion cat = nextQuestion(child);
    // Each until counts from the end of the one before: the first prompt comes 9 s after the
    // question appeared, the second 7.5 s after the first.
    EXPECT_NEAR(child.until("sound cat"), 9, kFrames);
    EXPECT_NEAR(child.until("sound cat"), 7.5F, kFrames);
    answer(child, cat, false);
    EXPECT_NEAR(child.until("sound cat"), 1 + 3, kFrames);

    const float missed = answer(child, cat, false);
    // The next question comes 5.5 s after the second miss. The count of three below is made up of
    // the two prompts before the first miss and the one after it, so giving up did not speak the
    // answer.
    EXPECT_NEAR(nextQuestion(child, "cat").start, missed + 1 + 1.5F + 3, kFrames);
    EXPECT_EQ(child.countOf("sound cat"), 3);
    EXPECT_FALSE(child.heard("star"));
}

TEST(YesNo, WithHeartsTheQuestionStaysOpenAndTheMissAfterTheLastIsGameOver) {
    auto child = pets("  hearts: 2\n  settings: {checkRandom: true}");
    child.tap("start");
    const AskedQuestion cat = nextQuestion(child);
    answer(child, cat, false);
    child.awaitTurn();
    EXPECT_FALSE(child.sees("Heart0"));
    EXPECT_TRUE(child.sees("Heart1"));

    // These are the second and third misses. With two hearts the first miss took Heart0, the
    // second uses up Heart1, and the third finds none left and ends the game.
    giveUp(child, cat);
    EXPECT_NEAR(child.until("sound gameover"), 2.5F, kFrames);
    // Long enough for a next question or a host call to show up if game over let the lesson go on.
    child.wait(30);
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_FALSE(child.canTap("Answers/cat"));
    EXPECT_EQ(child.textOf("Bubble0"), "Who purrs?");
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(YesNo, ThePictureWidgetsFollowTheTurnAndTheTextsMayLieOnTheController) {
    // Built by hand instead of with pets(), so that the texts sit on the controller itself and
    // each widget component can point at a plain node of the Play scene.
    auto child = Playtest::fixture(R"(
- name: Lesson
  EventManager: {}
  Flyers01_09:
    scenesGames: [Intro, Play, End]
    _soundManager: Sounds
    checkRandom: true
    contents: [Who purrs?]
    btnWords: [cat]
    contentAnswer: [A cat.]
  ViewContents: {contents: [Caption]}
  ControlLineEffect: {line: [Glow]}
  StaticScene: {scenes: [Sleeper], status: [asleep, awake]}
  BalloonFly: {Balloons: [Sky/*]}
  heartDeal: {hearts: [Heart]}
- use: theme/canvas
  children:
    - {name: Intro, children: [{use: theme/ui/command, command: start, bus: names}]}
    - name: Play
      children:
        - {use: theme/ui/text, name: Caption, text: A cat purrs.}
        - {name: Glow, LineGlow: {line: Outline}, children: [{use: theme/ui/picture, name: Outline, word: cat}]}
        - {name: Sleeper, Animator: {states: {none: {}, asleep: {}, awake: {}}}}
        - {use: theme/ui/picture, name: Heart, picture: art/ui/heart-full.svg}
        - name: Sky
          children:
            - for: pet in ['cat', 'dog']
              name: $pet
              size: [60, 60]
              Image: {}
              Animator: {states: {whole: {}, burst: {}}}
              Ball: {NameBalls: [whole, whole, whole, whole, whole, burst], type: 3}
              BalloonClick: {}
    - {name: End}
    - {use: theme/sound/main}
)");
    child.tap("start");
    child.awaitTurn();
    // While the child may answer, the outline glows, the caption is hidden and the sleeper has the
    // first of its two states. The right answer turns all three round.
    EXPECT_TRUE(child.node("Outline").isShown());
    EXPECT_FALSE(child.sees("Caption"));
    EXPECT_EQ(child.get<Animator>("Sleeper").state(), "asleep");

    // A wrong balloon pops and costs the heart, yet it must be whole and flying again by the time
    // the input reopens.
    child.tap("dog");
    EXPECT_TRUE(child.heard("pop"));
    child.awaitTurn();
    EXPECT_FALSE(child.sees("Heart"));
    EXPECT_EQ(child.get<Animator>("dog").state(), "whole");
    EXPECT_TRUE(tween::isTweening(child.node("dog")));

    child.tap("cat");
    child.until("sound yes");
    // The widgets change some time after the verdict, so they are checked 1.1 s after "yes" is
    // heard.
    child.wait(1.1F);
    EXPECT_FALSE(tween::isTweening(child.node("dog")));
    EXPECT_FALSE(child.node("Outline").isShown());
    EXPECT_TRUE(child.sees("Caption"));
    EXPECT_EQ(child.get<Animator>("Sleeper").state(), "awake");
    child.until([&] { return child.node("End").isShown(); });
}

TEST(YesNo, ASecondCharacterRepliesAndEveryKindOfBoardIsPlayed) {
    for (const char* board : {"StandFinish", "SceneEndsPreStarts011402"}) {
        auto child = pets(concat("  cast: [lulo, pimzo]\n  settings: {checkRandom: true}\n  board: ", board));
        child.tap("start");
        const AskedQuestion cat = nextQuestion(child);
        EXPECT_NEAR(child.until("sound cat"), 6, kFrames);
        // With two in the cast the reply has its own bubble, which stays empty until the verdict.
        EXPECT_EQ(child.textOf("Bubble1"), "");
        answer(child, cat, true);
        child.until([&] { return child.textOf("Bubble1") == "A cat purrs."; }, 3);
        answer(child, nextQuestion(child, "cat"), true);
        child.until("host IDFinish");
        EXPECT_EQ(child.textOf("Line0"), "Who barks?") << board;
    }
}

TEST(YesNo, AnInputClockShorterThanTheQuestionsOpensTheInputBeforeTheQuestionIsSpoken) {
    auto child = pets("  controller: Movers02_01\n  settings: {checkRandom: true, TIMEPlay: 1}");
    child.tap("start");
    const AskedQuestion cat = nextQuestion(child);
    EXPECT_EQ(child.textOf("Bubble0"), "It is . . .");
    EXPECT_NEAR(child.awaitTurn(), 1, kFrames);
    EXPECT_FALSE(child.heard("ask-cat"));
    // The input is already open, so the tap falls 1 s after the question appeared, before
    // "ask-cat" was ever played.
    EXPECT_NEAR(answer(child, cat, true) - cat.start, 1, kFrames);
    EXPECT_NEAR(child.until("sound effect"), 0.5F, kFrames) << "the sweep";
    EXPECT_NEAR(child.until("sound effect"), 2, kFrames) << "the flight, a third of the step after the verdict's half";
    // The four waits from the tap to the dog question add up to 0.5 + 2 + 1 + 6 = 9.5 s, the
    // rightToNext of the animal sample.
    EXPECT_NEAR(child.until("Bubble0/Label A cat purrs."), 1, kFrames);
    EXPECT_NEAR(child.until("Bubble0/Label A dog barks."), 2.5F + 3.5F, kFrames) << "its gap is its full answer";
}

TEST(YesNo, AMemberThatMovesOnOnlyThroughItsPopupRefusesASceneWithoutOne) {
    const auto scene = [](std::string_view controller) {
        // A minimal scene with the members a controller needs, except 'control'.
        return concat("- {name: Lesson, ", controller, ": {scenesGames: [., ., .], _soundManager: Sounds}}\n",
                      "- {use: theme/sound/main}\n");
    };
    for (const char* controller : {"Movers02_01", "Movers01_03", "Movers02_02"}) {
        EXPECT_THAT(
            [&] { pack::packFixture(scene(controller)); },
            testing::ThrowsMessage<std::exception>(testing::HasSubstr(concat(controller, ": 'control' is missing"))));
    }
    // The same scene loads with this controller, which shows that the missing popup alone made the
    // others throw.
    EXPECT_NO_THROW(pack::packFixture(scene("Flyers01_09")));
}

TEST(YesNo, TheAnimalLessonGivesUpSilentlyOnItsOwnSteps) {
    auto child = pets("  controller: Movers02_01\n  settings: {checkRandom: true, NextWhenFail: true}");
    child.tap("start");
    const AskedQuestion cat = nextQuestion(child);
    answer(child, cat, false);
    EXPECT_NEAR(child.awaitTurn(), 2.5F, kFrames);
    const float missed = answer(child, cat, false);
    // 8.5 s from the second miss, against 10.5 s in the animal sample, where the answer is
    // revealed first.
    EXPECT_NEAR(nextQuestion(child, "cat").start, missed + 2.5F + 2.5F + 3.5F, kFrames);
    EXPECT_FALSE(child.heard("star"));
}

} // namespace
} // namespace lessons
