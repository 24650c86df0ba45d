/*
 * Runs several gap-sentence lessons through the same two tests, one faultless and one with a
 * sentence given away, using a table of each lesson's timings. Further tests cover what a single
 * lesson or setting does: stray events, the pause, the dealing of buttons, a question that repeats
 * and pictures that gather. A turn runs from the question through the tap to the word landing in
 * the gap, and the waits are measured between those points. A review of the sentences, the replay
 * button and, after a faultless run, the call to the host follow the last question.
 */
#include "StepPlay.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/nodeLists.h"
#include "templates/steps/StepLesson.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What one lesson is expected to do, with times in seconds. The table below fills it by position,
// so a field that is moved or inserted silently shifts the values after it. The reveal times start
// at the reveal, which itself comes the judging time after the second wrong tap.
struct GapLesson {
    const char* id;
    int questions;
    float lands;        ///< From the right tap.
    float goesOn;       ///< From the same to the next question, or the end.
    float revealLands;  ///< From the reveal.
    float revealGoesOn; ///< From the same to the next question.
    float judges;       ///< From a wrong tap.
    const char* stop;   ///< After a word that was found.
    bool hasMusic;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GapLesson. Without it a failing case would be printed as raw bytes.
void PrintTo(const GapLesson& lesson, std::ostream* out) {
    *out << lesson.id;
}

class GapSentence : public testing::TestWithParam<GapLesson> {};

INSTANTIATE_TEST_SUITE_P(Steps, GapSentence,
                         testing::Values(GapLesson{"gamemv2_Movers0220", 5, 0.5F, 5, 0.5F, 5, 1.25F, ".", true},
                                         GapLesson{"gamefl1_Flyers0115", 4, 1.6F, 10, 1.6F, 10, 2.5F, "", false},
                                         GapLesson{"gamefl1_Flyers0113", 4, 0.5F, 8, 1.6F, 7.5F, 1.25F, ".", true}));

TEST_P(GapSentence, AllRightReviewsEverySentenceAndTellsTheHost) {
    const GapLesson& lesson = GetParam();
    Playtest child(lesson.id);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);

    List<std::string> words;
    for (int i = 0; i < lesson.questions; ++i) {
        const std::string word = nextWord(child);
        words.push_back(word);
        EXPECT_TRUE(child.sees(word + " picture"));
        EXPECT_EQ(child.textOf("Gap"), ".......");
        child.tap(word);
        const float tapped = child.now();
        EXPECT_NEAR(child.until("sound " + word + " sentence"), lesson.lands, kStepSlack);
        EXPECT_EQ(child.textOf("Gap"), word + lesson.stop);
        EXPECT_FALSE(child.sees("Buttons/" + word));
        EXPECT_TRUE(child.node("Sparkles").isVisible());
        // Gamelock turns true when the next question can be answered. The last question has no
        // successor, so the end of the lesson has to finish the wait as well.
        child.until([&] { return ZQKEvent::Gamelock || hasEnded(child); });
        EXPECT_NEAR(child.now() - tapped, lesson.goesOn, kStepSlack);
    }

    const float ended = child.now();
    for (int i = 0; i < words.count(); ++i) {
        child.until("sound " + words[i] + " review");
        // The sentences come back in the order they were asked, 8 seconds apart. With five
        // questions they start at 1, 9, 17, 25 and 33 seconds, and the button comes at 8 * 5 + 3 =
        // 43.
        EXPECT_NEAR(child.now() - ended, 8 * i + 1, kStepSlack);
        EXPECT_EQ(child.textOf("Gap"), words[i] + lesson.stop);
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 8 * lesson.questions + 3, kStepSlack);
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_EQ(child.textOf("replay"), "replay");
    EXPECT_FALSE(child.sees("Board"));
    EXPECT_FALSE(child.sees("Crying"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    const auto isMusic = [](const std::string& path) { return path.find("mp3/bg") != std::string::npos; };
    EXPECT_EQ(std::ranges::any_of(child.requests(), isMusic), lesson.hasMusic);
}

TEST_P(GapSentence, ARevealedSentenceIsLeftOutOfTheReviewAndTheHostHearsNothing) {
    const GapLesson& lesson = GetParam();
    Playtest child(lesson.id, {.seed = 2});
    child.tap("start");
    const std::string revealed = nextWord(child);
    missTwice(child, revealed);
    // The wait starts at the second wrong tap, so judging and landing add up: 1.25 + 0.5 = 1.75
    // seconds for Movers0220 and 2.5 + 1.6 = 4.1 for Flyers0115.
    EXPECT_NEAR(child.until("sound " + revealed + " sentence"), lesson.judges + lesson.revealLands, kStepSlack);
    // The full stop is written out instead of taken from the table: a reveal ends with one even in
    // Flyers0115, where a found word has none.
    EXPECT_EQ(child.textOf("Gap"), revealed + ".");
    EXPECT_FALSE(child.node("Sparkles").isVisible());
    // The wait starts at the landing, so that part is taken off again: 10 - 1.6 = 8.4 seconds for
    // Flyers0115.
    EXPECT_NEAR(child.awaitTurn(), lesson.revealGoesOn - lesson.revealLands, kStepSlack);

    const std::string second = nextWord(child);
    EXPECT_TRUE(child.canTap(revealed));
    // One miss followed by the right tap still counts as found, which is why this word is expected
    // in the review below.
    child.tapOtherThan(second);
    EXPECT_NEAR(child.awaitTurn(), lesson.judges, kStepSlack);
    child.tap(second);
    findWords(child, lesson.questions - 2);

    untilEnd(child);
    // One sentence fewer is reviewed than was asked, so five questions take 8 * 4 + 3 = 35
    // seconds.
    EXPECT_NEAR(untilSeen(child, "replay"), 8 * (lesson.questions - 1) + 3, kStepSlack);
    child.wait(5);
    EXPECT_TRUE(child.heard(second + " review"));
    EXPECT_FALSE(child.heard(revealed + " review"));
    EXPECT_EQ(child.textOf("replay"), "TryAgain");
    EXPECT_TRUE(child.sees("Crying"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("replay");
    // A second tap straight after the first must not upset the restart.
    child.tap("replay");
    EXPECT_NEAR(child.awaitTurn(), 1.5F, 2 * kStepSlack) << "a replay skips the intro";
}

TEST(StepLesson, EventsOutOfTurnChangeNothing) {
    Playtest child("gamemv2_Movers0220");
    const auto pester = [] {
        // Two misses give a sentence away, so a pair of stray "no" events would do so if they were
        // counted out of turn.
        for (const char* event : {"yes", "no", "no", "startgame"}) {
            EventManager::TriggerEvent(event);
        }
    };
    child.tap("start");
    pester();
    for (int i = 0; i < 5; ++i) {
        findWords(child, 1);
        pester();
    }
    untilEnd(child);
    pester();
    // The steps that a scene may call by name, once the lesson has ended.
    for (const char* step : {"stepGamescene", "noneBack", "whenFailMax", "changeScene", "finishscene"}) {
        child.find<StepLesson>().perform(step);
    }
    // Longer than the review of 43 seconds and the half second before the host is told, so a
    // second review or report started by the steps above would have time to show.
    child.wait(60);
    EXPECT_EQ(child.countOf("sound yes"), 5);
    EXPECT_FALSE(child.heard("no"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Movers0220, TheSceneSetsThePauseAndTheGapIsInLowerCase) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/gap-sentence
  controller: Movers02_20
  title: What is their job?
  captionField: txtResetgame
  settings: {Delay: 1, FAILMAX: 5}
  questions: [{before: It is a, word: Cat, picture: "emoji:cat"}, {before: It is a, word: Dog, picture: "emoji:dog"}]
)");
    child.tap("start");
    ASSERT_EQ(nextWord(child), "Dog");
    // Two misses are enough although FAILMAX is 5, so that setting does not raise the limit here.
    missTwice(child, "Dog");
    child.until("Gap dog.");
    // From the filled gap it takes 3 seconds with a Delay of 1, against 5 - 0.5 = 4.5 in the
    // lesson gamemv2_Movers0220.
    EXPECT_NEAR(child.awaitTurn(), 3, kStepSlack);
}

TEST(Movers0220, ButtonsAnchoredToACornerAreDealtAmongTheirOwnPlaces) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/gap-sentence
  controller: Movers02_20
  title: What is their job?
  questions: [{before: It is a, word: cat}, {before: It is a, word: dog}, {before: It is a, word: duck}]
  captionField: txtResetgame
  patch: {Buttons: {size: [700, 100]}, Buttons/*: {anchors: [0, 0]}}
)");
    // Read before the start, because dealing moves the buttons. Anchoring them to a corner must
    // not carry any of them off these places.
    const List<Vec3> places = localPositionsOf(child.node("Buttons").children());
    child.tap("start");
    nextWord(child);
    for (const Ref<Node>& button : child.node("Buttons").children()) {
        EXPECT_TRUE(places.contains(button->localPosition())) << button->name();
    }
}

// With two figures ShowMale shows the first and ShowFemale the second, each hiding the other. With
// a single entry the message leaves the figure as it was.
TEST(CheckView, ShowsOneFigureOfExactlyTwo) {
    auto child = Playtest::fixture(R"(
- {name: Pair, Movers02_20.checkView: {choinFemales: [Boy, Girl]}, children: [{name: Boy}, {name: Girl}]}
- {name: Lone, Flyers01_15.checkView: {choinFemales: [Only]}, children: [{name: Only}]}
)");
    for (const bool isBoy : {true, false}) {
        child.node("Pair").send(isBoy ? "ShowMale" : "ShowFemale");
        EXPECT_EQ(child.node("Boy").isShown(), isBoy);
        EXPECT_EQ(child.node("Girl").isShown(), !isBoy);
    }
    child.node("Lone").send("ShowFemale");
    EXPECT_TRUE(child.node("Only").isShown());
}

} // namespace
} // namespace lessons

namespace lessons {
namespace {

TEST(Flyers0113, TheQuestionIsAskedAgainUntilATapAndAfterARetry) {
    Playtest child("gamefl1_Flyers0113");
    child.tap("start");
    child.awaitTurn();
    const std::string word = EventCheck::CurrentName;
    const std::string asked = "sound " + word + " question";
    EXPECT_EQ(child.sounds().back(), word + " question");
    // This matches the asking that came with the turn and adds none, so the two waits below each
    // measure a full interval of 6 seconds.
    child.until(asked);
    EXPECT_NEAR(child.until(asked), 6, kStepSlack);
    EXPECT_NEAR(child.until(asked), 6, kStepSlack);
    child.wait(3);
    child.tapOtherThan(word);
    EXPECT_NEAR(child.until(asked), 1.25F, kStepSlack) << "the retry asks again at once";
    child.wait(2);
    child.tap(word);
    const float tapped = child.now();
    // One asking with the turn, two repeats and one after the retry. The waits of 3 and 2 seconds
    // are shorter than the interval and add nothing.
    EXPECT_EQ(child.countOf(asked), 4);
    const int questions = child.countOf(" question");
    child.awaitTurn();
    EXPECT_NEAR(child.now() - tapped, 8, kStepSlack);
    // After the retry the next repeat was due 4 seconds after the right tap, well inside the 8
    // seconds to the next turn, so a repeat left running would make the count too high.
    EXPECT_EQ(child.countOf(" question"), questions + 1) << "the answer stops the question until the next one";
}

TEST(Flyers0113, TheReviewGathersThePicturesAndWritesTheCaptionBelowTheReplay) {
    Playtest child("gamefl1_Flyers0113", {.seed = 3});
    child.tap("start");
    const List<std::string> words = findWords(child, 4);
    untilEnd(child);
    for (int i = 0; i < words.count(); ++i) {
        child.until("sound " + words[i] + " review");
        for (int k = 0; k < words.count(); ++k) {
            // Pictures stay once shown: during the second review the first two are there and the
            // other two are still hidden.
            EXPECT_EQ(child.node("End/Pictures/" + words[k] + " picture").isShown(), k <= i);
        }
    }
    untilSeen(child, "replay");
    EXPECT_EQ(child.textOf("replay"), "replay");
}

} // namespace
} // namespace lessons
