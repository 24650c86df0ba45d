/*
 * Plays a lesson in which a question is asked and the child shoots the target with the right
 * workplace, whose word then flies into the answer. The Child tests use the game's own content,
 * where a miss costs a heart and the question stays. withoutHearts builds a smaller lesson in
 * which the second miss ends the question and the gun shoots the right target itself. In both, the
 * questions keep their order, so kQuestions[turn] is the one being asked. A shot has to wait until
 * awaitQuestion has seen the input open.
 */
#include "lessons/movers2flyers1/Flyers01_10/Flyers01_10.h"

#include "lessons/ShootingPlay.h"

namespace lessons::flyers01_10 {
namespace {

using namespace shooting;
using testing::ElementsAre;

constexpr const char* kId = "gamefl1_Flyers0110";
// The word names the target and the picture alike, ask is the spoken question, and full is the
// answer read after the word has landed.
struct Question {
    const char* word;
    const char* ask;
    const char* full;
};
constexpr Question kQuestions[] = {
    {"farm", "Where does the farmer work?", "He works on a farm."},
    {"hospital", "Where does the nurse work?", "She works in a hospital."},
    {"school", "Where does the teacher work?", "She works at a school."},
    {"airport", "Where does the pilot work?", "He works at an airport."},
};

class Child : public Playtest {
public:
    explicit Child(bool showsThree = false) : Playtest(kId) {
        // Both switches are set before the tap on start, so they are in place when the game
        // begins. Without the fixed order, kQuestions[turn] would not match the question asked.
        find<Flyers01_10>().ISNORANDOM = true;
        find<Flyers01_10>().IsshowChoin = showsThree;
        tap("start");
    }

    /// Waits for question `turn` and its input, and returns the moment that it began.
    float awaitQuestion(int turn) {
        until(concat("sound ", kQuestions[turn].ask));
        const float asked = now();
        awaitTurn();
        // The input opens 3 s after the question's sound. The moment of the sound is returned, so
        // the delays between questions do not include these 3 s.
        EXPECT_NEAR(now() - asked, 3, kFrames);
        return asked;
    }
    float shootAt(std::string_view word) { return shooting::shoot(*this, word); }
    // Takes the next question's word and wraps at the end: turn 0 gives "hospital" and turn 3
    // gives "farm", so it is never the right one.
    std::string wrongFor(int turn) const { return kQuestions[(turn + 1) % 4].word; }
};

TEST(Flyers01_10, TheRightWordFliesIntoTheAnswerWhichIsReadAndReplayed) {
    Child child;
    for (const Question& each : kQuestions) {
        EXPECT_EQ(labelOf(child, each.word), each.word) << "the targets keep their words from the start";
    }
    for (int turn = 0; turn < 4; ++turn) {
        const Question& question = kQuestions[turn];
        // Later questions were already awaited at the end of the previous round. Waiting here
        // again would look for a sound that has passed.
        if (turn == 0) {
            child.awaitQuestion(turn);
        }
        EXPECT_EQ(trimmed(child.textOf("Ask/Label")), question.ask);
        EXPECT_TRUE(child.sees(concat("Pictures/", question.word)));
        EXPECT_TRUE(child.node(concat("Pictures/", question.word, "/Glow/Ring")).isShown());

        const float shot = child.shootAt(question.word);
        child.until([&] { return child.sees("Flying"); });
        EXPECT_NEAR(child.now() - shot, 1, kFrames);
        EXPECT_EQ(child.textOf("Flying"), question.word);
        child.until([&] { return child.get<Animator>("Mark").state() == "yes"; });
        EXPECT_NEAR(child.now() - shot, 1.5, kFrames);
        // Counted from the verdict, so the reading starts 3 s after the shot.
        EXPECT_NEAR(child.until(concat("sound ", question.full)), 1.5, kFrames);
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Reply/Label")), question.full);
        child.until([&] { return stateOf(child, target(question.word)) == "none"; });
        EXPECT_NEAR(child.now() - shot, 4, kFrames);
        if (turn < 3) {
            // awaitQuestion also waits for the input, which leaves the next round free to shoot at
            // once.
            EXPECT_NEAR(child.awaitQuestion(turn + 1) - shot, 10.5, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    // The board pairs each question's text with the scene of the same index, in the order asked.
    EXPECT_THAT(boardSteps(child, 4),
                ElementsAre(std::pair{kQuestions[0].ask, "Finish0"}, std::pair{kQuestions[1].ask, "Finish1"},
                            std::pair{kQuestions[2].ask, "Finish2"}, std::pair{kQuestions[3].ask, "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Flyers01_10, EveryMissCostsAHeartAndTheLastBringsGameOverWhileTheQuestionStays) {
    Child child;
    child.awaitQuestion(0);
    for (int miss = 0; miss < 3; ++miss) {
        // Counted before the miss, so that the tap on the right target during the feedback can be
        // shown to add no praise.
        const int praised = child.countOf("sound yes");
        const float missed = child.shootAt(child.wrongFor(0));
        child.tap(target(kQuestions[0].word));
        EXPECT_EQ(child.countOf("sound yes"), praised) << "the input stays closed during the feedback";
        if (miss < 2) {
            // The first two misses shrink Heart0 and Heart1 to nothing. The third shows the game
            // over page instead and leaves Heart2 in place.
            child.until([&] { return child.node(concat("Hearts/Heart", miss)).localScale().x < 0.01F; });
        } else {
            child.until([&] { return child.sees("GameOver"); });
            EXPECT_NEAR(child.now() - missed, 0.75 + 2, kFrames) << "game over comes 2 s after the last heart's miss";
            EXPECT_TRUE(child.sees("Hearts/Heart2")) << "the last heart itself stays";
            EXPECT_TRUE(child.heard("gameover"));
        }
        child.awaitTurn();
        // 3.75 s holds for the third miss too: game over comes at 2.75 s and the input still opens
        // a second later.
        EXPECT_NEAR(child.now() - missed, 3.75, kFrames) << "with hearts there is no limit";
        EXPECT_EQ(child.countOf(concat("sound ", kQuestions[1].ask)), 0) << "the question stays";
    }
    // With hearts the count runs on over the misses; the lesson without hearts starts it again for
    // each question.
    EXPECT_EQ(child.find<Flyers01_10>()._failCount, 3) << "the misses of the run";
    child.tap("GameOver/Appear/replay");
    child.until("scene Flyers0110");
    // A game that ended in game over and was replayed is not reported to the host.
    EXPECT_TRUE(child.hostCalls().empty());
}

TEST(Flyers01_10, AChoiceOfThreeShowsTheRightTargetAndTwoOthers) {
    Child child(true);
    for (int turn = 0; turn < 2; ++turn) {
        child.awaitQuestion(turn);
        std::vector<std::string> shown;
        for (const Question& each : kQuestions) {
            // The target that is left out cannot be tapped, which is how three of the four are
            // told apart here.
            if (child.canTap(target(each.word))) {
                shown.push_back(each.word);
            }
        }
        EXPECT_EQ(shown.size(), 3U);
        EXPECT_THAT(shown, testing::Contains(kQuestions[turn].word));
        // The right shot leads to the next question, so the choice is checked on a second set of
        // targets as well.
        child.shootAt(kQuestions[turn].word);
    }
}

/// The lesson without hearts, where `FAILMAX` misses end a question: three questions, answered in their order.
Playtest withoutHearts() {
    // The raw string needs its own delimiter, because the text contains a closing bracket followed
    // by a quote, as in the clip values, which would end a plain one. The three entries under
    // people repeat the first three of kQuestions and must stay equal to them, as the test
    // compares its sounds and texts with that table.
    return Playtest::fixture(R"--(
use: theme/board-lesson
controller: Flyers01_10
title: Where do they work?
settings: {ISNORANDOM: true}
ItemGame: [Gun, Flying, Dots]
popup: {txts: [Ask/Label, Reply/Label, Dots/Label], popups: [Ask, Reply, Dots]}
let:
  people:
    - {word: farm, ask: Where does the farmer work?, gap: He works on a ______., full: He works on a farm.}
    - {word: hospital, ask: Where does the nurse work?, gap: She works in a ______., full: She works in a hospital.}
    - {word: school, ask: Where does the teacher work?, gap: She works at a ______., full: She works at a school.}
  words: $([one.word for one in people])
clips:
  clipOne: {for: one in people, value: "say:$(one.ask)"}
  clipTwo: {for: one in people, value: "say:$(one.full)"}
wordLists:
  contents: $words
  btnWords: $words
  Words: {for: one in people, value: {word: $(one.word), wordLeft: $(one.ask), wordBetween: $(one.gap), wordRight: $(one.full)}}
  image: "$(['Targets/' + word for word in words])"
  scenes: [Pictures/*]
  sceneFinishs: [Finishes/*]
companions: {shoot: {YY: -80}, viewScreen: {}, TextDrop: {}}
play:
  - name: Pictures
    children: [{for: word in words, use: theme/ui/picture, name: $word, picture: "emoji:farmer", hidden: true}]
  - {use: theme/mascot, name: Speaker, who: lulo, driver: Animator}
  - {use: theme/ui/mark}
  - {use: theme/ui/bubble, name: Ask, scale: 0}
  - {use: theme/ui/bubble, name: Reply, scale: 0}
  - {use: theme/ui/bubble, name: Dots, scale: 0}
  - name: Targets
    children: [{for: word in words, use: theme/gun/target, name: $word, x: $(spread(index, count, 255))}]
  - {use: theme/gun/gun}
  - {use: theme/ui/text, name: Flying, text: "", hidden: true}
end:
  use: theme/scene-board
  board: StandFinishTVArrowTwoContent
  lines: 2
  texts: [Where do they work?, ""]
  scenes: [{for: word in words, use: theme/boards/scene, name: Finish$index, picture: "emoji:farmer"}]
)--");
}

TEST(Flyers01_10, WithoutHeartsTheSecondMissRevealsTheRightTargetAndTheBoardKeepsTheRightAnswers) {
    auto child = withoutHearts();
    child.tap("start");
    // Does the work of Child::awaitQuestion for a plain Playtest: it returns the moment of the
    // question, not that of the input's opening.
    const auto awaitQuestion = [&](int turn) {
        child.until(concat("sound ", kQuestions[turn].ask));
        const float asked = child.now();
        child.awaitTurn();
        return asked;
    };
    awaitQuestion(0);
    const float right = shooting::shoot(child, kQuestions[0].word);

    EXPECT_NEAR(awaitQuestion(1) - right, 10.5, kFrames);
    // "farm" was right for the question before and is wrong for this one, which asks for
    // "hospital".
    const float missed = shooting::shoot(child, kQuestions[0].word);
    child.until([&] { return child.get<Animator>("Mark").state() == "No"; });
    EXPECT_NEAR(child.now() - missed, 1.5, kFrames);
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 3.25, kFrames) << "C after the verdict";
    const int praised = child.countOf("sound yes");
    // The second miss uses another wrong target, and the delays of the reveal are measured from
    // this shot.
    const float failed = shooting::shoot(child, kQuestions[2].word);
    child.tap(target(kQuestions[1].word));
    EXPECT_EQ(child.countOf("sound yes"), praised) << "the input stays closed during the feedback";
    // The gun is still in sight right after the miss, so it has to vanish first; waiting just for
    // its return would end at once.
    child.until([&] { return !child.sees("Gun"); });
    child.until([&] { return child.sees("Gun"); });
    EXPECT_NEAR(child.now() - failed, 3.75, kFrames) << "the gun shoots target q itself";
    child.until([&] { return child.sees("Flying"); });
    // One second after the gun's return at 3.75 s, the same delay as between the child's own shot
    // and the flying word.
    EXPECT_NEAR(child.now() - failed, 4.75, kFrames);
    EXPECT_EQ(child.textOf("Flying"), kQuestions[1].word);
    EXPECT_NEAR(child.until(concat("sound ", kQuestions[1].full)), 1.5, kFrames);
    child.frames(2);
    EXPECT_EQ(trimmed(child.textOf("Reply/Label")), kQuestions[1].full);
    child.until([&] { return stateOf(child, target(kQuestions[1].word)) == "none"; });
    EXPECT_NEAR(child.now() - failed, 6.75, kFrames);
    // Read before the next question begins, since that sets the count back to 0.
    EXPECT_EQ(child.find<Flyers01_10>()._failCount, 2);

    EXPECT_NEAR(awaitQuestion(2) - failed, 13.75, kFrames);
    EXPECT_EQ(child.find<Flyers01_10>()._failCount, 0) << "each question counts its own misses";
    shooting::shoot(child, kQuestions[2].word);
    child.until([&] { return child.sees("End"); });
    // Without the filter the board would pair the third picture with the second question's texts.
    EXPECT_THAT(boardSteps(child, 2),
                ElementsAre(std::pair{kQuestions[0].ask, "Finish0"}, std::pair{kQuestions[2].ask, "Finish2"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

} // namespace
} // namespace lessons::flyers01_10
