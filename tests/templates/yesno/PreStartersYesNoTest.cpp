/*
 * Plays sample yes/no lessons through `Playtest` and checks when things sound, show and move, to
 * within `kFrames`. Most tests share one path: load a sample or a small fixture, fix the question
 * order with `inOrder`, tap the start button, then let `nextQuestion`, `awaitTurn` and `answer`
 * carry each turn to its end. The waits return the time they took, while `answer` and
 * `AskedQuestion::start` give moments on the driver's clock, so an expected moment is a sum from
 * the last tap or question. The waits run that clock forward, so the order of the checks within a
 * turn matters.
 */
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "support/Playtest.h"
#include "templates/yesno/YesNoLesson.h"
#include "templates/yesno/YesNoPlay.h"

#include <map>

// The pre-starter yes/no lessons: two children who talk about a picture, a truck that takes the answers away, and
// balloons to pop.
namespace lessons {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Tolerance, in seconds, of every time compared here. Gaps that tell two behaviours apart must
// stay well above it, as the 0.5 s before a retry does.
constexpr float kFrames = 0.06F;
constexpr const char* kEating = "gamespre_PreStarters011402";
constexpr const char* kToys = "gamefl1_Flyers0101";
constexpr const char* kFruit = "gamespre_PreStarters0113";
// Indexed by turn, so it must list the fruit in the order of the lesson's content. It holds
// exactly five entries, which is why looks at `turn + 1` are guarded by `turn < 4`.
const std::vector<std::string> kFruitInOrder{"apple", "banana", "orange", "pear", "grapes"};
constexpr const char* kAnimals = "gamefl1_Flyers0108";
// `answer` returns the moment of the tap, so the balloon tests add this to count from the verdict
// instead.
constexpr float kVerdict = 1; ///< From the pop of a balloon to its "yes" or "no".

/// The right answer of each sample's questions, by what the first bubble asks.
const std::map<std::string, std::string> kAnswers{
    {"What does the monkey eat?", "banana"},
    {"What does the rabbit eat?", "carrot"},
    {"What does the mouse eat?", "cheese"},
    {"What does the dog eat?", "bone"},
    {"What does the bear eat?", "honey"},
    {"What is it?", "kite"},
    {"What is this?", "drum"},
    {"What can you see?", "robot"},
    {"What is this toy?", "ball"},
    {"What have I got?", "teddy"},
    {"What animal is it?", "cat"},
    {"What animal can you see?", "duck"},
    {"Which animal is this?", "frog"},
    {"Look! What animal is this?", "fish"},
    {"What is this animal?", "horse"},
    {"What is red?", "apple"},
    {"What is yellow?", "banana"},
    {"What is orange?", "orange"},
    {"What is green?", "pear"},
    {"What is purple?", "grapes"},
    {"What does it say?", "cat"},
    {"Who says woof?", "dog"},
};
// Keyed by the answer and not by the question, so an answer can have one sentence here. That is
// why the `pets` tests spell theirs out: their cat "says miaow", while this map has "It is a cat."
// A lookup with `at` throws for an answer without an entry, such as "apple".
const std::map<std::string, std::string> kFullAnswers{
    {"banana", "The monkey eats bananas."},
    {"carrot", "The rabbit eats carrots."},
    {"cheese", "The mouse eats cheese."},
    {"bone", "The dog eats a bone."},
    {"honey", "The bear eats honey."},
    {"kite", "It is a kite."},
    {"drum", "It is a drum."},
    {"robot", "It is a robot."},
    {"ball", "It is a ball."},
    {"teddy", "It is a teddy."},
    {"cat", "It is a cat."},
    {"duck", "It is a duck."},
    {"frog", "It is a frog."},
    {"fish", "It is a fish."},
    {"horse", "It is a horse."},
};

// Adds the shared answer table to the call. The previous answer stays empty for a lesson's first
// question; later turns pass the answer of the question that is being left.
AskedQuestion nextQuestion(Playtest& child, const std::string& previousAnswer = {}) {
    return nextQuestion(child, kAnswers, previousAnswer);
}

/// Puts the lesson in the order of its content, before the start.
YesNoLesson& inOrder(Playtest& child) {
    // The tests tie turn numbers to names such as `Load0` or `Line0`, and to `kFruitInOrder`, so
    // the order has to be fixed before the start button is tapped. The lesson is returned so that
    // a test can set further switches on it.
    auto& lesson = child.find<YesNoLesson>();
    lesson.checkRandom = true;
    return lesson;
}

// A turn runs like this: the question shows at 0 s, is read aloud as the input opens at 3 s, and
// is answered by the second child at 6 s. The tap follows that reply, and the full sentence shows
// 2.7 s after the tap.
TEST(TalkingYesNo, RightAnswersAreSpokenTwiceAndLeadToTheBoardAndTheHost) {
    Playtest child(kEating);
    inOrder(child);
    child.tap("start");
    float due = child.now() + 1.5F;
    AskedQuestion question;
    for (int turn = 0; turn < 5; ++turn) {
        question = nextQuestion(child, question.answer);
        EXPECT_NEAR(question.start, due, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
        EXPECT_NEAR(child.until("sound " + question.answer), 3, kFrames) << "the second child's reply";
        EXPECT_NEAR(child.timeOf("sound ask-" + question.answer), question.start + 3, kFrames);
        const float tapped = answer(child, question, true);
        EXPECT_NEAR(child.until("Bubble1/Label " + kFullAnswers.at(question.answer)), 1.5F + 1.2F, kFrames);
        // Counted from the tap, so the time spent in the checks above does not add up from turn to
        // turn. The last turn has no next question and leads to the end board after 6 s instead of
        // 8.5 s.
        due = tapped + (turn < 4 ? 8.5F : 6);
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_NEAR(child.now(), due, kFrames);
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_EQ(child.countOf("sound yes"), 5);
}

// The first question gets one miss and then the right answer; the other four get two misses each
// and are revealed.
TEST(TalkingYesNo, TwoMissesRevealTheAnswerOfTheirOwnQuestionEvenAfterTheLastOne) {
    Playtest child(kEating);
    inOrder(child);
    child.tap("start");
    AskedQuestion question = nextQuestion(child);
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
            // The next question starts 8 s after the second miss. The wait above has used 4.7 s of
            // that, so the sentence is already up when the next question arrives 3.3 s later.
            EXPECT_NEAR(nextQuestion(child, question.answer).start, missed + 0.5F + 2.5F + 5, kFrames);
        }
    }
    child.until("host IDFinish");
    // One miss in the first turn and two in each of the other four: 1 + 4 * 2 = 9.
    EXPECT_EQ(child.countOf("sound no"), 9);
    // A single miss does not keep a question off the final board, but a reveal does. The first
    // question was answered at the second try and so takes the first line.
    EXPECT_EQ(child.textOf("Line0"), "What does the monkey eat?") << "only the first question comes back";
}

TEST(TalkingYesNo, TheRepeatButtonSpeaksOnlyWhileThereIsAQuestion) {
    Playtest child(kEating);
    inOrder(child);
    // Neither this request nor the one a second after the start meets a question, as the first one
    // shows at 1.5 s. Both must pass without a sound, which the count at the end confirms.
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
    // One is the second child's reply and one the button's. A third would mean that an early
    // request had been spoken or kept for later.
    EXPECT_EQ(child.countOf("sound banana"), 2);
    EXPECT_THAT(child.sounds(), testing::Not(testing::Contains("carrot")));
}

// With `loopSound` the prompt follows a 2.5 s beat that begins at the start button, not at the
// question. With `NextWhenFail` a second miss leads on without the sentence or the star.
TEST(TalkingYesNo, ThePromptLoopKeepsItsOwnClockAndAGiveUpCanBeSilent) {
    Playtest child(kEating);
    inOrder(child).loopSound = true;
    inOrder(child).NextWhenFail = true;
    child.tap("start");
    const float started = child.now();
    const AskedQuestion monkey = nextQuestion(child);
    // Ticks at 2.5, 5 and 7.5 s from the start; the input opens at 4.5 s.
    EXPECT_NEAR(child.until("sound ask-banana"), 5 - 1.5F, kFrames);
    // The tick at 2.5 s has to be silent because the input is still closed. Had it spoken, the
    // wait above would have ended after 1 s and not after 3.5 s.
    EXPECT_NEAR(child.timeOf("sound ask-banana"), started + 5, kFrames);
    answer(child, monkey, false);
    const float missed = answer(child, monkey, false);
    EXPECT_NEAR(nextQuestion(child, "banana").start, missed + 0.5F + 2.5F + 5, kFrames);
    // Checked once the next question is up, 8 s after the miss. A reveal would have shown the
    // sentence after 4.7 s, so this is not merely too early to see it.
    EXPECT_FALSE(child.seesText("The monkey eats bananas."));
    EXPECT_FALSE(child.heard("star"));
}

// The stop is the local origin on the x axis; the truck's height plays no part.
bool truckIsAtItsStop(Playtest& child) {
    return std::abs(child.node("Truck").localPosition().x) < 1;
}

// The input is open from the question's first moment, so the tap comes before anything is read.
// The truck still has to finish its drive of about 2.5 s, and the load appears a second after
// that.
TEST(TruckYesNo, ATapIsTakenAtOnceTheTruckStopsForItsLoadAndTheReplyStaysWithItsQuestion) {
    Playtest child(kFruit);
    inOrder(child);
    child.tap("start");
    float due = child.now() + 1.5F;
    for (int turn = 0; turn < 5; ++turn) {
        const std::string& fruit = kFruitInOrder[turn];
        const AskedQuestion question = nextQuestion(child, turn ? kFruitInOrder[turn - 1] : "");
        EXPECT_NEAR(question.start, due, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 0, kFrames);
        EXPECT_FALSE(child.node(concat("Load", turn)).isShown());
        const float tapped = answer(child, question, true);
        EXPECT_FALSE(child.heard("ask-" + fruit)) << "the tap came before the question was read";
        child.wait(2.4F);
        EXPECT_FALSE(truckIsAtItsStop(child));
        child.wait(0.2F);
        EXPECT_TRUE(truckIsAtItsStop(child));
        child.until([&] { return child.node(concat("Load", turn)).isShown(); });
        EXPECT_NEAR(child.now(), tapped + 3.5F, kFrames);
        // An early tap does not cancel the reading. It comes 3 s into the question, about half a
        // second before the load is shown.
        EXPECT_NEAR(child.timeOf("sound ask-" + fruit), question.start + 3, kFrames) << "the question, though answered";
        // The second child's reply comes after the turn has moved on, and is still this question's.
        child.until([&] { return child.now() >= question.start + 6.5F; });
        EXPECT_NEAR(child.timeOf("sound " + fruit), question.start + 6, kFrames);
        if (turn < 4) {
            EXPECT_FALSE(child.heard(kFruitInOrder[turn + 1]));
        }
        due = tapped + 8;
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_NEAR(child.now(), due, kFrames);
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

// The load shows 0.5 s after the second miss and its flight sounds a second later. The next
// question comes 7 s after that miss, where a right answer takes 8 s from the tap.
TEST(TruckYesNo, TwoMissesLoadTheTruckAndMoveOnSevenSecondsLater) {
    Playtest child(kFruit);
    inOrder(child);
    child.tap("start");
    AskedQuestion question;
    for (int turn = 0; turn < 5; ++turn) {
        question = nextQuestion(child, question.answer);
        answer(child, question, false);
        EXPECT_NEAR(child.awaitTurn(), 0.5F, kFrames);
        const float missed = answer(child, question, false);
        child.until([&] { return child.node(concat("Load", turn)).isShown(); });
        EXPECT_NEAR(child.now(), missed + 0.5F, kFrames);
        EXPECT_TRUE(truckIsAtItsStop(child));
        child.wait(1.1F);
        EXPECT_NEAR(child.timeOf("sound effect"), missed + 0.5F + 1, kFrames) << "the flight";
        if (turn < 4) {
            EXPECT_NEAR(nextQuestion(child, question.answer).start, missed + 7, kFrames);
            // The check above has already brought up the next question, and the top of the loop
            // asks for it again. This turn's fruit must therefore still stand as the previous
            // answer; the start time of 0 is not read.
            question = {kFruitInOrder[turn], 0};
        }
    }
    child.until("host IDFinish");
    // A reveal earns a star but no "yes", so five revealed turns give five stars and no praise.
    EXPECT_EQ(child.countOf("sound yes"), 0);
    EXPECT_EQ(child.countOf("sound star"), 5);
}

// The loop's step is 3 s. Its first round falls together with the prompt, and a wrong answer
// starts the count anew once the input opens again.
TEST(TruckYesNo, ThePromptRepeatsEveryStepUntilATapAndAgainAfterARetry) {
    Playtest child(kFruit);
    inOrder(child).loopSound = true;
    child.tap("start");
    const AskedQuestion apple = nextQuestion(child);
    EXPECT_NEAR(child.until("sound ask-apple"), 3, kFrames);
    EXPECT_NEAR(child.until("sound ask-apple"), 0, kFrames) << "the loop's first round comes with the prompt";
    EXPECT_NEAR(child.until("sound apple"), 3, kFrames) << "the second child's reply";
    EXPECT_NEAR(child.until("sound ask-apple"), child.find<SoundMain>().contentEnds[0].seconds(), kFrames)
        << "the round due with the reply waits for it";
    const float missed = answer(child, apple, false);
    EXPECT_NEAR(child.until("sound ask-apple"), 0.5F + 3, kFrames);
    EXPECT_NEAR(child.timeOf("sound ask-apple"), missed + 3.5F, kFrames);
    answer(child, apple, true);
    child.wait(7);
    // The prompt, the loop's first round, the round held back by the reply and the one after the
    // retry make four. The 7 s wait is longer than two steps, so a loop that outlived the right
    // answer would show up here.
    EXPECT_EQ(child.countOf("sound ask-apple"), 4);
}

TEST(TruckYesNo, ARoundThatWaitsForTheNarrationIsSaidOnceAndOnlyWhileItsQuestionWaits) {
    // The second child's reply goes on through rounds of the loop, until the narration is stopped in a round's middle.
    const auto holdTheReply = [](Playtest& child) {
        inOrder(child).loopSound = true;
        child.tap("start");
        const AskedQuestion apple = nextQuestion(child);
        child.until("sound ask-apple");
        child.until("sound ask-apple");
        const float round = child.now();
        child.until("sound apple");
        // Looping the narration channel keeps the reply going past its natural end, so the test
        // itself decides when the channel falls idle. The returned time is that of the loop's
        // first round, from which later rounds are counted in steps of 3 s.
        child.find<SoundMain>().audioContent->loop = true;
        return std::pair{apple, round};
    };
    const auto stopTheReply = [](Playtest& child) {
        AudioChannel& narration = *child.find<SoundMain>().audioContent;
        narration.loop = false;
        narration.stop();
    };
    {
        SCOPED_TRACE("rounds that fall one after another while the reply goes on");
        Playtest child(kFruit);
        const float round = holdTheReply(child).second;
        // Rounds fall due 3, 6 and 9 s after the first, all while the reply goes on. Stopping at
        // 10.5 s leaves 1.5 s to the round at 12 s, so the merged round and the regular one can be
        // told apart.
        child.wait(round + 3 * 3 + 1.5F - child.now());
        stopTheReply(child);
        EXPECT_NEAR(child.until("sound ask-apple"), 0, kFrames) << "one of them, once the narration is idle";
        EXPECT_NEAR(child.until("sound ask-apple"), 1.5F, kFrames) << "the next is the loop's own";
    }
    {
        SCOPED_TRACE("a round withdrawn by a wrong answer, the retry open before the reply ends");
        Playtest child(kFruit);
        const AskedQuestion apple = holdTheReply(child).first;
        const float missed = answer(child, apple, false);
        // The retry opens 0.5 s after the miss and its first round is due 3 s later. Stopping the
        // reply 1.5 s after the miss leaves 2 s; a round left over from before the miss would
        // speak at once instead.
        child.wait(missed + 0.5F + 1 - child.now());
        stopTheReply(child);
        EXPECT_NEAR(child.until("sound ask-apple"), 2, kFrames) << "the retry's own round";
    }
    {
        SCOPED_TRACE("a round whose lesson is left");
        Playtest child(kFruit);
        holdTheReply(child);
        child.call("ComBackGame");
        child.until("scene LoadNone");
        // The reply has just begun, so a single round is waiting for it. Leaving the lesson must
        // drop that round rather than speak it.
        EXPECT_EQ(child.countOf("dropped ask-apple"), 1);
        child.allowLostVoice("dropped ask-apple"); // What this road is about.
    }
}

/// Where the balloons are that the child can pop.
std::vector<std::pair<std::string, Vec3>> balloonsOnShow(Playtest& child) {
    std::vector<std::pair<std::string, Vec3>> shown;
    for (const Ref<Node>& balloon : child.node("Answers").children()) {
        if (child.sees(balloon->path())) {
            shown.emplace_back(balloon->name(), balloon->position());
        }
    }
    // Sorting by name makes two offers comparable as whole vectors, whatever the order of the
    // balloon nodes.
    std::ranges::sort(shown, {}, [](const auto& one) { return one.first; });
    return shown;
}

/// Two questions in their order, on balloons, with these further keys.
Playtest pets(std::string_view keys) {
    // The keys are appended to the text of the one lesson entry, so each line of them must be
    // indented by two spaces to belong to it. Both questions must stay in this order, as the tests
    // answer the cat first.
    return Playtest::fixture(concat(R"(
- use: theme/yesno/pop-balloons
  title: Pets
  questions:
    - {answer: cat, ask: What does it say?, gap: It says . . ., full: It says miaow.}
    - {answer: dog, ask: Who says woof?, full: The dog says woof.}
)",
                                    keys));
}

// The first question comes with the start button itself, without the 1.5 s lead of the talking
// lessons. A right tap leads on after 11 s: one to the verdict and ten more.
TEST(BalloonYesNo, ThreeStillBalloonsOfferTheAnswerAndARightOneLeadsOnTenSecondsLater) {
    Playtest child(kToys);
    inOrder(child);
    child.tap("start");
    float due = child.now();
    std::vector<std::pair<std::string, Vec3>> firstOffer;
    AskedQuestion question;
    for (int turn = 0; turn < 5; ++turn) {
        question = nextQuestion(child, question.answer);
        EXPECT_NEAR(question.start, due, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 6, kFrames);
        EXPECT_NEAR(child.timeOf("sound ask-" + question.answer), question.start + 3, kFrames);
        const auto offered = balloonsOnShow(child);
        EXPECT_EQ(offered.size(), 3U);
        EXPECT_TRUE(std::ranges::any_of(offered, [&](const auto& one) { return one.first == question.answer; }));
        if (turn == 0) {
            firstOffer = offered;
            answer(child, question, false);
            // A miss costs 4 s from the tap: one to the verdict and three until the balloons can
            // be popped again.
            EXPECT_NEAR(child.awaitTurn(), kVerdict + 3, kFrames);
            EXPECT_EQ(balloonsOnShow(child), offered) << "a retry keeps the offer";
        }
        due = answer(child, question, true) + kVerdict + 10;
        EXPECT_NEAR(child.until("Bubble0/Label " + kFullAnswers.at(question.answer)), kVerdict + 4.5F, kFrames);
    }
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    // On a replay the first question waits for the balloons to note their places.
    child.tap("replay");
    child.until("scene ");
    question = nextQuestion(child);
    child.awaitTurn();
    EXPECT_FALSE(child.sees("start"));
    const auto offered = balloonsOnShow(child);
    ASSERT_EQ(offered.size(), 3U);
    std::vector<Vec3> places;
    for (const auto& [name, place] : firstOffer) {
        places.push_back(place);
    }
    // Places are compared without their names, as another question may hang other toys in the same
    // three spots. `inOrder` is not called again for the replay, so nothing here depends on which
    // question comes first.
    for (const auto& [name, place] : offered) {
        EXPECT_TRUE(std::ranges::any_of(places, [&](Vec3 first) {
            return std::abs(first.x - place.x) + std::abs(first.y - place.y) < 1;
        })) << name;
    }
}

TEST(BalloonYesNo, HeartsCountTheMissesUntilGameOverWhileTheQuestionStaysOpen) {
    Playtest child(kToys);
    inOrder(child);
    child.tap("start");
    const AskedQuestion kite = nextQuestion(child);
    for (int miss = 0; miss < 3; ++miss) {
        answer(child, kite, false);
        child.until("sound no");
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
        EXPECT_FALSE(child.sees(concat("Heart", miss)));
        // After the first miss `Heart0` is gone and `Heart1` remains. After the third `Heart2` is
        // gone too, and there is no `Heart3` to see, so the expectation turns false.
        EXPECT_EQ(child.sees(concat("Heart", miss + 1)), miss < 2);
    }
    // The fourth miss finds no heart left and ends the game.
    answer(child, kite, false);
    child.until("sound no");
    EXPECT_NEAR(child.until("sound gameover"), 2.5F, kFrames);
    EXPECT_TRUE(child.sees("GameOver"));
    // 2.5 s and 0.5 s add up to the 3 s of an ordinary miss, so the panel does not delay the
    // retry.
    EXPECT_NEAR(child.awaitTurn(), 0.5F, kFrames) << "the question opens again behind the panel";
    // Long enough for a reveal or a next question to happen, if the end of the hearts set one off.
    child.wait(30);
    EXPECT_EQ(child.textOf("Bubble0"), "What is it?");
    EXPECT_FALSE(child.heard("star"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(BalloonYesNo, WithoutHeartsTheSecondMissRevealsOrGivesUpAndAllBalloonsFlyAgain) {
    struct Case {
        const char* settings;
        // Counted from the verdict of the second miss, not from its tap.
        float secondMissToNext;
        bool reveals;
    };
    for (const Case& row :
         {Case{"{checkRandom: true}", 12.5F, true}, Case{"{checkRandom: true, NextWhenFail: true}", 9.5F, false}}) {
        // The widget is given every balloon under `Answers`, so the retry can be seen by the cat's
        // balloon moving again.
        auto child = pets(
            concat("  hearts: 0\n  settings: ", row.settings, "\n  widgets: {BalloonFly: {Balloons: [Answers/*]}}"));
        child.tap("start");
        const AskedQuestion cat = nextQuestion(child);
        answer(child, cat, false);
        child.awaitTurn();
        EXPECT_TRUE(tween::isTweening(child.node("Answers/cat"))) << "flying again";
        const float missed = answer(child, cat, false) + kVerdict;
        EXPECT_NEAR(nextQuestion(child, "cat").start, missed + row.secondMissToNext, kFrames) << row.settings;
        EXPECT_EQ(child.heard("star"), row.reveals);
        answer(child, {"dog", 0}, true);
        child.until("host IDFinish");
        EXPECT_EQ(child.textOf("Line0"), "The dog says woof.") << "only the dog comes back";
    }
}

// All five balloons are on offer in each turn, and all of them are gone by the time the full
// answer shows. The ring on the item's line must be hidden before its own turn and shown with that
// answer.
TEST(LinedBalloonYesNo, TheAnsweredItemBlinksWithItsFullAnswerAndTheStillBalloonsLeave) {
    Playtest child(kAnimals);
    inOrder(child);
    child.tap("start");
    float due = child.now() + 1.5F;
    AskedQuestion question;
    for (int turn = 0; turn < 5; ++turn) {
        question = nextQuestion(child, question.answer);
        EXPECT_NEAR(question.start, due, kFrames);
        EXPECT_FALSE(child.node(concat("Line", turn, "/Ring")).isShown());
        EXPECT_EQ(balloonsOnShow(child).size(), 5U);
        EXPECT_NEAR(child.awaitTurn(), 6, kFrames);
        const float right = answer(child, question, true) + kVerdict;
        child.until("sound yes");
        EXPECT_NEAR(child.until("Bubble0/Label " + kFullAnswers.at(question.answer)), 4.5F, kFrames);
        EXPECT_TRUE(child.node(concat("Line", turn, "/Ring")).isShown());
        EXPECT_TRUE(balloonsOnShow(child).empty());
        EXPECT_NEAR(child.timeOf("sound " + question.answer) - child.timeOf("sound star"), 0.5F, kFrames);
        // After the last item the end board takes 5.75 + 3.75 = 9.5 s from the verdict, against
        // 8.25 s to a next question.
        due = right + (turn < 4 ? 8.25F : 5.75F + 3.75F);
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_NEAR(child.now(), due, kFrames);
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(LinedBalloonYesNo, ARevealBlinksTheLineTwoSecondsAfterTheLimit) {
    auto child = pets("  controller: Flyers01_08\n  hearts: 0\n  lines: true\n  settings: {checkRandom: true}");
    child.tap("start");
    const AskedQuestion cat = nextQuestion(child);
    answer(child, cat, false);
    child.awaitTurn();
    // The limit falls 3 s after the verdict of the second miss, so 4 s after its tap. The sentence
    // and the ring follow at 6 s, and the next question at 9 s, with the ring off again.
    const float limit = answer(child, cat, false) + kVerdict + 3;
    child.until("Bubble0/Label It says miaow.");
    EXPECT_NEAR(child.now(), limit + 2, kFrames);
    EXPECT_TRUE(child.node("Line0/Ring").isShown());
    EXPECT_NEAR(nextQuestion(child, "cat").start, limit + 5, kFrames);
    EXPECT_FALSE(child.node("Line0/Ring").isShown());
}

// Setting `control` to null takes the popup away. These two controllers must refuse while the
// scene is being built, with a message that names the field.
TEST(YesNoScenes, ALessonThatCannotGoOnWithoutItsPopupRefusesASceneWithoutOne) {
    for (const char* controller : {"PreStarters01_1402", "Flyers01_08"}) {
        EXPECT_THAT([&] { pets(concat("  controller: ", controller, "\n  settings: {control: ~}")); },
                    testing::ThrowsMessage<std::exception>(HasSubstr("control")))
            << controller;
    }
    // The fixture's default controller can do without the popup: an exception thrown here would
    // fail the test.
    pets("  settings: {control: ~}");
}

} // namespace
} // namespace lessons
