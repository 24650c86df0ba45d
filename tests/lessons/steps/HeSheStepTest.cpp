/*
 * Plays the lesson that asks what he or she is doing and checks that question, picture, spoken
 * answer and review agree. whoIsAsked() reads the question and holds the picture to it, and its
 * result names the sound that must follow the answer. Whole runs cover right answers and a word
 * given away, many short runs measure how often he is asked about, and a fixture covers the review
 * through a window. Unlike in the gap lessons, a word given away stays in the review and the host
 * is still told.
 */
#include "StepPlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kDoing = "gamesst2_Starters0220";
constexpr int kQuestions = 4;

/// Which of the two was asked about; the picture must show the same one.
std::string whoIsAsked(Playtest& child, const std::string& word) {
    const std::string question = child.textOf("Question");
    // Any text other than the question about him counts as hers, and the next check then fails if
    // it is neither.
    const std::string who = question == "What is he doing?" ? "he" : "she";
    EXPECT_EQ(question, "What is " + who + " doing?");
    EXPECT_EQ(child.sees(word + " picture/He"), who == "he");
    EXPECT_EQ(child.sees(word + " picture/She"), who == "she");
    return who;
}

TEST(HeShe, EachAnswerIsReadForWhoWasAskedAboutAndTheHostIsTold) {
    Playtest child(kDoing, {.seed = 3});
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);

    List<std::string> words;
    List<std::string> asked;
    float tapped = 0;
    for (int i = 0; i < kQuestions; ++i) {
        const std::string word = nextWord(child);
        words.push_back(word);
        asked.push_back(whoIsAsked(child, word));
        EXPECT_EQ(child.textOf("Answer"), ".......");
        child.tap(word);
        tapped = child.now();
        EXPECT_NEAR(child.until("sound " + word + " " + asked.back()), 1.6F, kStepSlack);
        EXPECT_EQ(child.textOf("Answer"), word + ".");
        EXPECT_FALSE(child.sees("Buttons/" + word));
        EXPECT_TRUE(child.node("Sparkles").isVisible());
        if (i + 1 < kQuestions) {
            // The wait starts when the answer lands, 1.6 seconds after the tap, so the next turn
            // opens 10 seconds after the tap.
            EXPECT_NEAR(child.awaitTurn(), 10 - 1.6F, kStepSlack);
        }
    }
    // This rests on the seed: with four questions at one in three, a run may well ask about her
    // alone.
    EXPECT_TRUE(asked.contains("he") && asked.contains("she")) << "one in three asks about him";

    untilEnd(child);
    const float ended = child.now();
    // After the last answer the end comes 12.5 seconds from the tap, where another question would
    // have come at 10.
    EXPECT_NEAR(ended - tapped, 5 + 7.5F, kStepSlack);
    for (int i = 0; i < kQuestions; ++i) {
        child.until("sound " + words[i] + " review");
        // The reviews start at 1, 7, 13 and 19 seconds, and the button follows at 6 * 4 + 4 = 28.
        EXPECT_NEAR(child.now() - ended, 6 * i + 1, kStepSlack);
        for (int k = 0; k < kQuestions; ++k) {
            EXPECT_EQ(child.node(words[k] + " pair").isShown(), k <= i) << "the cards gather";
        }
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 6 * kQuestions + 4, kStepSlack);
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_EQ(child.textOf("replay"), "Replay") << "the button keeps its caption";
    EXPECT_FALSE(child.sees("Board"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(HeShe, TheSecondMissGivesTheAnswerAwayAndTheEndIsTheSame) {
    Playtest child(kDoing, {.seed = 5});
    child.tap("start");
    const std::string word = nextWord(child);
    const std::string who = whoIsAsked(child, word);
    const std::string wrong = child.tapOtherThan(word);
    // A word said on its own uses her recording whoever was asked about. Who was asked matters
    // once the answer lands, as the check further down shows.
    EXPECT_EQ(child.sounds().back(), wrong + " she") << "a wrong tap says its own word";
    EXPECT_NEAR(child.awaitTurn(), 0.5F, kStepSlack);
    child.tapOtherThan(word);
    const float missed = child.now();
    child.until("sound yes");
    EXPECT_NEAR(child.now() - missed, 0.5F, kStepSlack);
    EXPECT_EQ(child.sounds().back(), word + " she") << "the right word is said as it sets out";
    EXPECT_NEAR(child.until("Answer " + word + "."), 1, kStepSlack);
    EXPECT_EQ(child.sounds().back(), word + " " + who);
    EXPECT_FALSE(child.node("Sparkles").isVisible());
    EXPECT_FALSE(child.sees("Buttons/" + word));
    child.awaitTurn();
    // Half a second to set out and 1 to land leave 10 seconds with the answer on view.
    EXPECT_NEAR(child.now() - missed, 11.5F, kStepSlack);
    EXPECT_TRUE(child.canTap(word)) << "the button is back on its slot";

    findWords(child, kQuestions - 1);
    untilEnd(child);
    // The same 28 seconds as after a faultless run, so the word given away is reviewed like the
    // others.
    EXPECT_NEAR(untilSeen(child, "replay"), 6 * kQuestions + 4, kStepSlack);
    EXPECT_TRUE(child.heard(word + " review"));
    EXPECT_FALSE(child.sees("Crying"));
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    child.tap("replay");
    EXPECT_NEAR(child.awaitTurn(), 1.5F, 2 * kStepSlack) << "a replay skips the intro";
}

TEST(HeShe, OneQuestionInThreeIsAboutHim) {
    constexpr int kRuns = 16;
    int aboutHim = 0;
    for (int seed = 1; seed <= kRuns; ++seed) {
        Playtest child(kDoing, {.seed = static_cast<unsigned>(seed)});
        child.tap("start");
        for (int i = 0; i < kQuestions; ++i) {
            child.awaitTurn();
            const std::string word = EventCheck::CurrentName;
            aboutHim += whoIsAsked(child, word) == "he" ? 1 : 0;
            // The right answer leads straight to the next question; a miss would keep the same one
            // and count it twice.
            child.tap(word);
        }
    }
    // One in three of 64 questions is about 21, and one in two would be 32, so the upper limit of
    // 27 tells them apart. The seeds are fixed, so the count does not vary from run to run.
    EXPECT_GE(aboutHim, 8);
    EXPECT_LE(aboutHim, 27) << "one in three of " << kRuns * kQuestions << ", not one in two";
}

TEST(HeShe, ThroughAWindowTheReviewShowsOneCardAtATime) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/he-she
  controller: Starters02_20
  title: What are they doing?
  settings: {isWindow: true, delayEnd: 2}
  questions:
    - {word: swimming, he: What is he doing?, she: What is she doing?}
    - {word: running, he: What is he doing?, she: What is she doing?}
)");
    child.tap("start");
    const List<std::string> words = findWords(child, 2);
    untilEnd(child);
    const float ended = child.now();
    child.until("sound " + words[1] + " review");
    // With delayEnd at 2 the second review starts at 2 * 1 + 1 = 3 seconds, where steps of 6 would
    // put it at 7.
    EXPECT_NEAR(child.now() - ended, 3, kStepSlack);
    EXPECT_TRUE(child.sees(words[1] + " pair"));
    EXPECT_FALSE(child.node(words[0] + " pair").isShown());
    // The button is due 2 * 2 + 4 = 8 seconds after the end, and 3 of those have passed.
    EXPECT_NEAR(untilSeen(child, "replay"), 2 * 2 + 4 - 3, kStepSlack);
}

} // namespace
} // namespace lessons
