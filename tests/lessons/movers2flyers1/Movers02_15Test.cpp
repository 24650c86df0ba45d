/*
 * Plays a lesson in which balloons carrying words are shot in order to fill a line of four blanks.
 * A right line is read out, followed by a second sentence, and then counted in _checkResult; a
 * wrong one empties the line and brings the balloons back. The local Child starts the run in the
 * order of kSentences, so that a turn's number picks its words, its sentences and its Finish
 * scene. The tests follow that path through right and wrong answers to the replay board, whose
 * steps are compared with bothSentencesOfEach.
 */
#include "lessons/movers2flyers1/Movers02_15/Movers02_15.h"

#include "effects/boards/scene/sentenceBoards.h"
#include "lessons/BalloonWordPlay.h"

namespace lessons::movers02_15 {
namespace {

using namespace balloonwords;
using testing::ElementsAre;

constexpr const char* kId = "gamemv2_Movers0215";
struct Sentence {
    // In the order in which the balloons must be popped. The answer holds the same words with the
    // full stop that the finished line shows.
    std::vector<std::string> words;
    std::string answer;
    std::string then;
};
const std::vector<Sentence> kSentences = {
    {{"It", "is", "raining", "today"}, "It is raining today.", "Take your umbrella!"},
    {{"The", "sun", "is", "hot"}, "The sun is hot.", "Let's go to the beach!"},
    {{"It", "is", "very", "windy"}, "It is very windy.", "Hold on to your hat!"},
    {{"It", "is", "snowing", "now"}, "It is snowing now.", "Let's make a snowman!"}};
// Compared exactly, spaces included. Each blank has a space on both sides, hence the double spaces
// between neighbours; with "It" in place the line reads "It" followed by three such blanks.
const std::string kBlanks = " ___  ___  ___  ___ ";

/// What the board replays after every question was answered: both sentences of each, with its scene.
std::vector<std::pair<std::string, std::string>> bothSentencesOfEach() {
    std::vector<std::pair<std::string, std::string>> steps;
    for (std::size_t turn = 0; turn < kSentences.size(); ++turn) {
        // Two steps share one scene: turn 0 gives "It is raining today." and "Take your
        // umbrella!", both with Finish0, so four turns make eight steps.
        steps.emplace_back(kSentences[turn].answer, concat("Finish", turn));
        steps.emplace_back(kSentences[turn].then, concat("Finish", turn));
    }
    return steps;
}

class Child : public Playtest {
public:
    Child() : Playtest(kId) { startInOrder<Movers02_15>(*this); }

    float awaitQuestion() {
        // Both conditions must hold in the same frame: an empty line without its four balloons is
        // not yet a question. The result is the clock's reading, not the time waited, so callers
        // subtract their own start from it.
        until([&] { return lineOf(*this) == kBlanks && balloonsInSight(*this) == 4; });
        return now();
    }
    std::string bubble() const { return trimmed(textOf("Speech/Label")); }
};

TEST(Movers02_15, ARightSentenceIsFollowedByASecondOneAndOnlyThenNoted) {
    Child child;
    for (int turn = 0; turn < 4; ++turn) {
        const Sentence& sentence = kSentences[turn];
        child.awaitQuestion();
        // Read again at the start of the turn: the count must equal the questions already
        // finished, so the one just opened is not in it.
        EXPECT_THAT(child.find<Movers02_15>()._checkResult.checks.count(), turn) << "not noted as the turn starts";
        const float shot = pop(child, sentence.words[0]);
        child.until([&] { return child.sees("Flying"); });
        EXPECT_NEAR(child.now() - shot, 1, kFrames) << "the word flies 1 s after the shot";
        // The line changes when the word lands, 1.5 s after it took off, and not at the shot.
        child.until([&] { return lineOf(child) != kBlanks; });
        EXPECT_NEAR(child.now() - shot, 2.5, kFrames) << "a shot every 2.5 s at most";
        EXPECT_EQ(lineOf(child), sentence.words[0] + " ___  ___  ___ ");

        popAll(child, {sentence.words.begin() + 1, sentence.words.end()});
        child.until("sound yes");
        const float judged = child.now();
        EXPECT_EQ(lineOf(child), sentence.answer);
        EXPECT_NEAR(child.until(concat("sound ", sentence.answer)), 0.5, kFrames);
        child.frames(2);
        EXPECT_EQ(child.bubble(), sentence.answer);
        EXPECT_NEAR(child.until(concat("sound ", sentence.then)), 6, kFrames) << "TIMEDELAY × 2 after the first";
        child.frames(2);
        EXPECT_EQ(child.bubble(), sentence.then);
        EXPECT_EQ(child.find<Movers02_15>()._checkResult.checks.count(), turn + 1);
        if (turn < 3) {
            // Counted from the praise: 0.5 s to the first sentence, 6 s more to the second, and
            // about 3 s until the next blanks and balloons, 9.5 s in all. The last turn leads to
            // the board instead.
            EXPECT_NEAR(child.awaitQuestion() - judged, 9.5, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_EQ(boardSteps(child, 8), bothSentencesOfEach());
    child.until("host IDFinish", 60);
    // Extra time after the end, in which a second report to the host would still show up in the
    // list.
    child.wait(5);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Movers02_15, AWrongSentenceBringsTheBalloonsBackAfterFiveSeconds) {
    Child child;
    child.awaitQuestion();
    // The right words with the first two swapped, so it is the order that makes the sentence
    // wrong.
    popAll(child, {"is", "It", "raining", "today"});
    child.until("sound no");
    const float judged = child.now();
    EXPECT_EQ(lineOf(child), "is It raining today.");
    child.until([&] { return stateOf(child, "Mark") == "No"; });
    EXPECT_NEAR(child.now() - judged, 1.5, kFrames);
    child.until([&] { return balloonsInSight(child) == 4; });
    EXPECT_NEAR(child.now() - judged, 5, kFrames);
    EXPECT_EQ(lineOf(child), kBlanks);
    // A miss leaves no trace: neither the failure count nor the list of results has changed by the
    // time the balloons are back.
    EXPECT_EQ(child.find<Movers02_15>()._countFail, 0);
    EXPECT_TRUE(child.find<Movers02_15>()._checkResult.checks.empty());

    // The retried sentence, then the others, and the board replays all four as if none had been wrong.
    popAll(child, kSentences[0].words);
    child.until("sound yes");
    EXPECT_EQ(lineOf(child), kSentences[0].answer);
    child.until(concat("sound ", kSentences[0].then));
    for (int turn = 1; turn < 4; ++turn) {
        child.awaitQuestion();
        popAll(child, kSentences[turn].words);
        child.until(concat("sound ", kSentences[turn].then));
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_EQ(child.find<Movers02_15>()._checkResult.checks.count(), 4);
    EXPECT_EQ(boardSteps(child, 8), bothSentencesOfEach());
    child.until("host IDFinish", 60);
    child.wait(5);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

/// With the board's usual five seconds a step, each step still shows its own question, each once.
TEST(Movers02_15, AQuickBoardReplaysEveryQuestionOnce) {
    Child child;
    // Set while the first question is still to come, well before the board starts its replay.
    child.find<StandFinishTVMovers02_15>().TIMEWAIT = 5;
    for (const Sentence& sentence : kSentences) {
        child.awaitQuestion();
        popAll(child, sentence.words);
        child.until(concat("sound ", sentence.then));
    }
    child.until([&] { return child.sees("End"); });
    for (int step = 0; step < 4; ++step) {
        // Follows the first sentence of each question and skips over the second. Step 2 must show
        // "It is very windy." together with Finish2.
        child.until(concat("sound ", kSentences[step].answer));
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Line0/Label")), kSentences[step].answer);
        EXPECT_TRUE(child.sees(concat("Finishes/Finish", step)));
    }
    EXPECT_EQ(child.countOf(concat("sound ", kSentences[0].answer)), 2) << "once in play, once on the board";
}

} // namespace
} // namespace lessons::movers02_15
