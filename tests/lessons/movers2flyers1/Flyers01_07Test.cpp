/*
 * Plays a lesson in which the child shoots word balloons in the order of a sentence, each word
 * filling a blank of the line. A question also has one spare balloon, which can fill a blank
 * wrongly. Child starts the lesson in its fixed order, so kSentences[turn] describes the question
 * on screen, and awaitQuestion has to come before the first shot of a turn. The tests cover the
 * right run, a wrong line and its retry, the swaying of the balloons, and a shot close to the
 * opening of the input. The last one brings its own content with seven answers.
 */
#include "lessons/movers2flyers1/Flyers01_07/Flyers01_07.h"

#include "lessons/BalloonWordPlay.h"
#include "support/Stage.h"

namespace lessons::flyers01_07 {
namespace {

using namespace balloonwords;
using testing::ElementsAre;

constexpr const char* kId = "gamefl1_Flyers0107";
// The words are in shooting order and carry no full stop; the answer is the finished line, where
// the lesson has added it.
struct Sentence {
    std::vector<std::string> words;
    std::string spare;
    std::string answer;
};
// The order must be that of the lesson's content, because the tests look up a question by its
// turn.
const std::vector<Sentence> kSentences = {{{"We", "went", "to", "the", "beach"}, "park", "We went to the beach."},
                                          {{"She", "was", "reading", "a", "book"}, "cake", "She was reading a book."},
                                          {{"They", "were", "eating", "pizza"}, "soup", "They were eating pizza."},
                                          {{"He", "has", "lost", "his", "keys"}, "hat", "He has lost his keys."}};

/// What the board replays after every question was answered: each sentence with its scene.
std::vector<std::pair<std::string, std::string>> everySentenceWithItsScene() {
    std::vector<std::pair<std::string, std::string>> steps;
    for (std::size_t turn = 0; turn < kSentences.size(); ++turn) {
        steps.emplace_back(kSentences[turn].answer, concat("Finish", turn));
    }
    return steps;
}

class Child : public Playtest {
public:
    Child() : Playtest(kId) { startInOrder<Flyers01_07>(*this); }

    /// Waits for question `turn`, whose balloons come with its line, and returns the moment that it began.
    float awaitQuestion(int turn) {
        const Sentence& sentence = kSentences[turn];
        // Both conditions are needed to know the question: the first sentence shows five blanks
        // and six balloons, the third four blanks and five balloons. Sentences of equal length
        // look the same here, so the caller must follow the turns in order.
        until([&] {
            return lineOf(*this) == blanks(sentence.words.size()) &&
                   balloonsInSight(*this) == static_cast<int>(sentence.words.size()) + 1;
        });
        return now();
    }
};

TEST(Flyers01_07, TheSentencesWordsEndInAFullStopAndEachIsReadAndReplayed) {
    Child child;
    EXPECT_EQ(lineOf(child), "") << "a content of fewer than seven answers has no example";
    for (int turn = 0; turn < 4; ++turn) {
        const Sentence& sentence = kSentences[turn];
        const float asked = child.awaitQuestion(turn);
        EXPECT_TRUE(child.canTap(balloon(sentence.spare)));
        child.until([&] { return child.sees(concat("Pictures/Picture", turn)); });
        EXPECT_NEAR(child.now() - asked, 1.5, kFrames) << "the picture after the viewScreen's delay";

        // pop returns the moment of the shot, from which the landing of the word is timed.
        const float shot = pop(child, sentence.words[0]);
        EXPECT_NEAR(child.until("sound drop"), 0.5, kFrames);
        // For the first sentence this is "We" followed by four blanks.
        child.until([&] { return lineOf(child) == sentence.words[0] + blanks(sentence.words.size() - 1); });
        EXPECT_NEAR(child.now() - shot, 1.5, kFrames);

        // The range starts at the second word, since the first is already in the line. The
        // returned moment is that of the last shot, which completes the line and has it judged.
        const float last = popAll(child, {sentence.words.begin() + 1, sentence.words.end()});
        child.until("sound yes");
        EXPECT_NEAR(child.now() - last, 1.5, kFrames);
        EXPECT_EQ(lineOf(child), sentence.answer);
        EXPECT_EQ(balloonsInSight(child), 0) << "every balloon is gone, the spare one too";
        const float judged = child.now();
        EXPECT_NEAR(child.until(concat("sound ", sentence.answer)), 1.5, kFrames);
        // The label is read two frames after the sound, which gives the text time to arrive in the
        // bubble.
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), sentence.answer);
        // The retry test measures TIMEDELAY + 2 s as 5 s, so TIMEDELAY is 3 s and the line is
        // cleared just as the reading begins.
        EXPECT_EQ(lineOf(child), "") << "cleared TIMEDELAY - 3 s after the reading began";
        if (turn < 3) {
            // 6.5 s from the verdict to the next question, the first 1.5 s of them up to the
            // reading.
            EXPECT_NEAR(child.awaitQuestion(turn + 1) - judged, 1.5 + 2.5 + 2.5, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_THAT(child.find<Flyers01_07>()._checkResult.checks, ElementsAre(true, true, true, true));
    EXPECT_EQ(boardSteps(child, 4), everySentenceWithItsScene());
    child.until("host IDFinish", 60);
    // Time in which a second report to the host would show up.
    child.wait(5);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Flyers01_07, TheSpareBalloonInPlaceOfANeededOneGivesAWrongLineThatCostsNothing) {
    Child child;
    const Sentence& sentence = kSentences[0];
    child.awaitQuestion(0);
    // Five shots fill the five blanks, so the line is judged although "beach" was never shot.
    const float last = popAll(child, {"We", "went", "to", "the", "park"});
    child.until("sound no");
    const float judged = child.now();
    EXPECT_NEAR(judged - last, 1.5, kFrames);
    EXPECT_EQ(lineOf(child), "We went to the park.");
    // The needed balloon is still in sight while the line is judged, but the input stays closed until the retry.
    child.tap(balloon("beach"));
    EXPECT_EQ(burstOf(child, "beach"), 0) << "no shot during the feedback";
    child.until([&] { return stateOf(child, "Mark") == "No"; });
    EXPECT_NEAR(child.now() - judged, 1.5, kFrames);
    child.tap(balloon("beach"));
    EXPECT_EQ(burstOf(child, "beach"), 0) << "nor while the figures are sad";
    // All six balloons, the five shot ones included, are back for the retry.
    child.until([&] { return balloonsInSight(child) == 6; });
    EXPECT_NEAR(child.now() - judged, 5, kFrames) << "TIMEDELAY + 2 s";
    EXPECT_EQ(lineOf(child), blanks(5));
    EXPECT_EQ(child.find<Flyers01_07>()._countFail, 0);
    popAll(child, sentence.words);
    child.until("sound yes");
    EXPECT_EQ(lineOf(child), sentence.answer);

    // The other questions are answered rightly to reach the end page, where the cost of the wrong
    // line would show.
    for (int turn = 1; turn < 4; ++turn) {
        child.awaitQuestion(turn);
        popAll(child, kSentences[turn].words);
        child.until("sound yes");
    }
    child.until([&] { return child.sees("End"); });
    // Every turn is noted as right when it starts, so the notes alone cannot show a cost.
    EXPECT_THAT(child.find<Flyers01_07>()._checkResult.checks, ElementsAre(true, true, true, true));
    EXPECT_EQ(child.find<Flyers01_07>()._countFail, 0) << "the wrong line cost nothing";
    EXPECT_EQ(boardSteps(child, 4), everySentenceWithItsScene());
    child.until("host IDFinish", 60);
    child.wait(5);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

/// The balloons that can be tapped, two of them overlapping on the screen.
std::string overlappingBalloons(const Playtest& child) {
    List<Ref<Node>> shown;
    for (const Ref<Node>& each : child.node("Balloons").children()) {
        // Nodes named "Ball" and balloons that cannot be tapped are left out, so a balloon that
        // has been shot does not count as an overlap.
        if (each->name() != "Ball" && child.canTap(each->path())) {
            shown.push_back(each);
        }
    }
    // Starting at one + 1 compares each pair once and no balloon with itself: six balloons make 15
    // pairs.
    for (int one = 0; one < shown.count(); ++one) {
        for (int other = one + 1; other < shown.count(); ++other) {
            if (overlapOnScreen(*shown[one], *shown[other])) {
                return shown[one]->name() + " and " + shown[other]->name();
            }
        }
    }
    return "";
}

TEST(Flyers01_07, TheBalloonsKeepApartAsTheySwayAndSwayAgainFromTheirOwnWidthAfterAWrongLine) {
    Child child;
    child.awaitQuestion(0);
    const auto swellsApart = [&] {
        // Looks every 0.1 s for 4.5 s, because an overlap may last for just a part of the sway.
        for (float swelling = 0; swelling < 4.5F; swelling += 0.1F) {
            EXPECT_EQ(overlappingBalloons(child), "") << "at " << swelling << " s";
            child.wait(0.1F);
        }
    };
    swellsApart();
    popAll(child, {"We", "went", "to", "the", "park"});
    child.until([&] { return balloonsInSight(child) == 6; }, 10);
    child.wait(0.3F);
    swellsApart();
    for (const Ref<Node>& each : child.node("Balloons").children()) {
        if (child.canTap(each->path())) {
            // The height serves as the measure of the balloon's own width. Had the second sway
            // started from the widened balloon, the factor would be 1.1 * 1.1 = 1.21.
            EXPECT_FLOAT_EQ(each->localScale().x, each->localScale().y * 1.1F)
                << each->name() << " rests a tenth wider than its own width, not wider still";
        }
    }
}

TEST(Flyers01_07, AShotJustBeforeTheTurnsOwnOpeningKeepsTheInputClosedUntilItsWordLands) {
    Child child;
    const float asked = child.awaitQuestion(0);
    // Brings the clock to 2.8 s after the question began, 0.2 s before the turn opens the input by
    // itself at 3 s. The time already spent since then is taken off.
    child.wait(3 - 0.2F - (child.now() - asked));
    const float shot = pop(child, "We");
    // Now about 3.3 s after the question, while the word lands 1.5 s after its shot, at about 4.3
    // s. The tap below falls between the two.
    child.wait(0.5);
    EXPECT_GT(child.now() - asked, 3.1) << "past the moment that the turn would open the input";
    child.tap(balloon("went"));
    EXPECT_EQ(stateOf(child, balloon("went")), "whole") << "no second shot while the first is on its way";
    child.awaitTurn();
    EXPECT_NEAR(child.now() - shot, 1.5, kFrames);
    EXPECT_EQ(lineOf(child), "We" + blanks(4));
}

/// Seven questions: the line shows the seventh answer until the first question.
TEST(Flyers01_07, WithSevenAnswersTheLineShowsTheSeventhBeforeTheFirstQuestion) {
    // The contents are derived from the answers: "A b." loses its stop, its space becomes a slash,
    // and "/x" is added, giving "A/b/x". That is two words and the spare x, hence the three
    // balloons and two blanks awaited below.
    auto child = Playtest::fixture(R"--(
use: theme/balloon-words
controller: Flyers01_07
title: Seven
let:
  answers: [A b., C d., E f., G h., I j., K l., Seven is here.]
wordLists:
  contents: $([replace(replace(answer, '.', ''), ' ', '/') + '/x' for answer in answers])
  contentAnswer: $answers
  sceneFinishs: [Finishes/*]
end: {use: theme/scene-board, words: [cat, dog, fish, bird, cow, pig, duck]}
)--");
    child.tap("start");
    child.wait(0.5);
    EXPECT_EQ(lineOf(child), "Seven is here.");
    child.until([&] { return balloonsInSight(child) == 3; });
    EXPECT_EQ(lineOf(child), blanks(2));
}

} // namespace
} // namespace lessons::flyers01_07
