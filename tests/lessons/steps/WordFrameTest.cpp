/*
 * Plays two frame-word lessons through a `Playtest` and checks when words, sounds, pictures and
 * host calls come. One run answers every question right, one has a word given away after two
 * misses, and one finds no word at all. Times are differences of `child.now()` from a tap, a miss
 * or the end of the questions, so a check relies on the waits before it having stopped at the
 * right event. `FrameLesson` holds what differs between the two lessons, and the parameterised
 * tests run once for each.
 */
#include "StepPlay.h"
#include "core/events/ZQKEvent.h"
#include "support/Stage.h"
#include "templates/steps/FrameWordLesson.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FrameLesson {
    const char* id;
    float lands;       ///< From a right tap to the word in its frame.
    float reads;       ///< From the same to its sentence.
    float goesOn;      ///< From the same to the next question.
    float revealLands; ///< From the reveal.
    float revealReads;
    float revealGoesOn;
    float interval;    ///< Of the review after an all-right run.
    bool asksInReview; ///< The review writes questions and answers; else its pictures gather.
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// `FrameLesson`; without it a failing case would print its parameter as raw bytes.
void PrintTo(const FrameLesson& lesson, std::ostream* out) {
    *out << lesson.id;
}

constexpr int kQuestions = 4;
constexpr float kJudges = 1.25F; ///< From a wrong tap to the retry or the reveal.

std::string frameOf(const std::string& word) {
    return word + " line/Frame";
}

bool isWritten(Playtest& child, const std::string& word) {
    return child.node(frameOf(word) + "/Flourish/Word").isVisible();
}

float speedOf(Playtest& child, const std::string& part) {
    return child.node(part).get<Animator>()->speed;
}

/// Every frame stands still but that of the question asked, whose glow runs.
void expectOnlyGlowing(Playtest& child, const std::string& asked) {
    // The words come from the lesson itself, so the asked frame and the idle ones are checked in
    // one pass; a speed of 0 is what counts as standing still.
    for (const std::string& word : child.find<FrameWordLesson>().words) {
        EXPECT_EQ(speedOf(child, frameOf(word) + "/Glow"), word == asked ? 1 : 0) << word;
        EXPECT_EQ(speedOf(child, frameOf(word) + "/Flourish"), 0) << word;
    }
}

class WordFrames : public testing::TestWithParam<FrameLesson> {};

// The values are positional, so a new field must be added to both rows at the same place. In the
// first row the sentence comes 0.5 s after the word lands and the next question 5 s after that:
// 0.3, 0.8, 5.8. In the second the word lands and is read at the same moment, 0.5.
INSTANTIATE_TEST_SUITE_P(Steps, WordFrames,
                         testing::Values(FrameLesson{"gamefl1_Flyers0111", 0.3F, 0.8F, 5.8F, 0.5F, 1.5F, 6.5F, 8, true},
                                         FrameLesson{"gamefl1_Flyers0116", 0.5F, 0.5F, 5, 2, 2, 5, 6, false}));

/// Where a letter of a label stands across the screen.
float screenXOf(const Node& line, int letter, bool right) {
    // The letter's box is in the label's own units, so it is scaled before the label's position is
    // added: an edge at 2 with a scale of 0.5 and a label at 3 stands at 4.
    const Box box = line.get<Label>()->letterBox(letter);
    return line.position().x + (right ? box.max.x : box.min.x) * line.worldScale().x;
}

TEST_P(WordFrames, TheGlowOfAFrameLeavesTheWordsBesideItInSight) {
    Playtest child(GetParam().id);
    child.tap("start");
    child.awaitTurn();
    const std::string line = nextWord(child) + " line/";
    const Node& before = child.node(line + "Before");
    const Node& after = child.node(line + "After");
    const Node& glow = child.node(line + "Frame/Glow");
    // The text before the frame must not be empty, as its last letter is found at its size less
    // one.
    const float lastBefore = screenXOf(before, int(before.get<Label>()->plainText().size()) - 1, true);
    const float firstAfter = screenXOf(after, 0, false);
    // The glow changes size as it runs, so it is sampled about every 0.05 s rather than once. The
    // wait comes first, so the sample reported as 0 s is taken at 0.05 s.
    for (float shown = 0; shown < 1.3F; shown += 0.05F) {
        child.wait(0.05F);
        const auto [left, right, bottom, top] = screenBoxOf(glow);
        EXPECT_GT(left, lastBefore) << "at " << shown << " s";
        EXPECT_LT(right, firstAfter) << "at " << shown << " s";
    }
}

TEST_P(WordFrames, AllRightWritesEveryFrameReviewsAllAndTellsTheHost) {
    const FrameLesson& lesson = GetParam();
    Playtest child(lesson.id);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);

    List<std::string> words;
    for (int i = 0; i < kQuestions; ++i) {
        const std::string word = nextWord(child);
        words.push_back(word);
        EXPECT_FALSE(isWritten(child, word));
        expectOnlyGlowing(child, word);
        // Counted before the tap, because the landing sound is shared by all words and can only be
        // told by the count going up by one.
        const int sweeps = child.countOf("sound effect");
        child.tap(word);
        const float tapped = child.now();
        // This second tap falls while the word is still on its way; that it went unjudged is
        // checked after the loop, where no "no" may have been heard.
        child.tapOtherThan(word);
        child.until([&] { return isWritten(child, word); });
        EXPECT_NEAR(child.now() - tapped, lesson.lands, kStepSlack);
        EXPECT_FALSE(child.sees("Buttons/" + word));
        EXPECT_EQ(child.countOf("sound effect"), sweeps + 1) << "the word lands with a sound";
        EXPECT_EQ(speedOf(child, frameOf(word) + "/Glow"), 0);
        EXPECT_EQ(speedOf(child, frameOf(word) + "/Flourish"), 1);
        child.until("sound " + word + " sentence");
        EXPECT_NEAR(child.now() - tapped, lesson.reads, kStepSlack);
        // `Gamelock` is true while a question is open for taps, whatever its name suggests. The
        // last question has no successor, so there the end of the questions stops the wait
        // instead.
        child.until([&] { return ZQKEvent::Gamelock || hasEnded(child); });
        EXPECT_NEAR(child.now() - tapped, lesson.goesOn, kStepSlack);
        EXPECT_EQ(speedOf(child, frameOf(word) + "/Flourish"), 0) << "the flourish stops with the question";
    }
    EXPECT_FALSE(child.heard("no")) << "a tap while the word flies is not judged";
    for (const std::string& word : words) {
        EXPECT_TRUE(child.node(frameOf(word) + "/Flourish/Word").isShown());
    }

    untilEnd(child);
    const float ended = child.now();
    if (lesson.asksInReview) {
        EXPECT_EQ(child.textOf("Question"), "");
        EXPECT_EQ(child.textOf("Answer"), "");
    }
    for (int i = 0; i < kQuestions; ++i) {
        child.until("sound " + words[i] + " review");
        // With an interval of 8 the four words are due 1, 9, 17 and 25 s after the end; with 6, at
        // 1, 7, 13 and 19 s.
        EXPECT_NEAR(child.now() - ended, lesson.interval * i + 1, kStepSlack);
        EXPECT_TRUE(child.node(words[i] + " picture").isShown());
        for (int earlier = 0; earlier < i; ++earlier) {
            // The sides must differ: a review that asks has hidden the earlier pictures again,
            // while one that gathers still shows them.
            EXPECT_NE(child.node(words[earlier] + " picture").isShown(), lesson.asksInReview);
        }
    }
    if (lesson.asksInReview) {
        EXPECT_EQ(child.textOf("Answer"), "It is under the tree.");
        EXPECT_EQ(child.textOf("Question"), "Where is the cat?");
    }
    untilSeen(child, "replay");
    // That is 8 * 4 + 3 = 35 s for the first lesson and 6 * 4 + 3 = 27 s for the second.
    EXPECT_NEAR(child.now() - ended, lesson.interval * kQuestions + 3, kStepSlack);
    EXPECT_EQ(child.textOf("replay"), "replay");
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_FALSE(child.sees("Crying"));
    // A long wait before the list is compared, so that a second, late call to the host would fail
    // the check too.
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST_P(WordFrames, ARevealedWordFillsItsFrameQuietlyAndIsLeftOutOfTheReview) {
    const FrameLesson& lesson = GetParam();
    Playtest child(lesson.id, {.seed = 2});
    child.tap("start");
    const std::string revealed = nextWord(child);
    missTwice(child, revealed);
    EXPECT_NEAR(child.until("sound no"), 0, kStepSlack);
    const float missed = child.now();
    // Stops 1.05 s after the miss, 0.2 s short of the judging time, to see the glow still running
    // and taps still closed.
    child.wait(kJudges - 0.2F);
    EXPECT_FALSE(ZQKEvent::Gamelock);
    EXPECT_EQ(speedOf(child, frameOf(revealed) + "/Glow"), 1);
    child.until([&] { return speedOf(child, frameOf(revealed) + "/Glow") == 0; });
    EXPECT_NEAR(child.now() - missed, kJudges, kStepSlack) << "the glow stops as the reveal begins";
    // Counted only now, so that the comparison below covers just the reveal.
    const int sweeps = child.countOf("sound effect");
    child.until([&] { return isWritten(child, revealed); });
    EXPECT_NEAR(child.now() - missed, kJudges + lesson.revealLands, kStepSlack);
    child.until("sound " + revealed + " sentence");
    EXPECT_NEAR(child.now() - missed, kJudges + lesson.revealReads, kStepSlack);
    EXPECT_EQ(child.countOf("sound effect"), sweeps) << "no landing sound for a word that was given";
    EXPECT_FALSE(ZQKEvent::Gamelock);
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, kJudges + lesson.revealGoesOn, kStepSlack);

    const std::string second = nextWord(child);
    // One miss followed by a right tap still counts as found: this word comes first in the review
    // below.
    child.tapOtherThan(second);
    EXPECT_NEAR(child.awaitTurn(), kJudges, kStepSlack);
    child.tap(second);
    const List<std::string> rest = findWords(child, kQuestions - 2);

    untilEnd(child);
    EXPECT_EQ(child.textOf("replay"), "TryAgain");
    const float ended = child.now();
    EXPECT_NEAR(child.until("sound " + second + " review"), 1, kStepSlack);
    EXPECT_NEAR(child.until("sound " + rest[0] + " review"), 8, kStepSlack) << "the try-again review keeps its pace";
    EXPECT_NEAR(untilSeen(child, "replay"), 8 * (kQuestions - 2) + 2, kStepSlack);
    // Three words were found, so the parts add up to 1 + 8 + 18 = 27 s, which is 8 * 3 + 3. The
    // pace is 8 s in both lessons, whatever `interval` says.
    EXPECT_NEAR(child.now() - ended, 8 * (kQuestions - 1) + 3, kStepSlack);
    EXPECT_TRUE(child.sees("Crying"));
    EXPECT_FALSE(child.heard(revealed + " review"));
    EXPECT_FALSE(child.node(revealed + " picture").isShown());
    child.wait(5);
    // With one word given away the host is not told, unlike after an all-right run.
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("replay");
    const std::string id = lesson.id;
    // The scene is named by what follows the underscore: "gamefl1_Flyers0111" gives "Flyers0111".
    // An id without one would be used whole, since `npos` + 1 wraps round to 0.
    child.until("scene " + id.substr(id.find('_') + 1));
    // The reloaded scene opens on its intro page, whose narration starts with it, and the lesson's first step leaves
    // the page before it is drawn and before the narration's opening pause is over.
    child.frames(1);
    EXPECT_FALSE(child.sees("Intro"));
    EXPECT_FALSE(child.get<AudioChannel>("Intro").isPlaying());
    // The start button is not tapped here; the lesson has to begin by itself after a replay.
    EXPECT_NEAR(child.awaitTurn(), 1, 2 * kStepSlack) << "the first step as the reloaded scene starts it";
}

TEST(Flyers0116, WithNoWordFoundTheReviewIsEmptyAndTheFigureCriesAtOnce) {
    Playtest child("gamefl1_Flyers0116");
    child.tap("start");
    for (int i = 0; i < kQuestions; ++i) {
        missTwice(child, nextWord(child));
    }
    untilEnd(child);
    // The same sum as in the try-again review with no word found: 8 * 0 + 3.
    EXPECT_NEAR(untilSeen(child, "Crying"), 3, kStepSlack);
    EXPECT_TRUE(child.sees("replay"));
    child.wait(10);
    EXPECT_EQ(child.countOf("review"), 0);
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

} // namespace
} // namespace lessons
