/*
 * Plays the lessons in which a sentence is completed with words from rows of tiles and from a
 * panel, and then checked. What they have in common is run for each Member, which holds a lesson's
 * sentences, a wrong answer and its times; what is peculiar to one lesson has a test of its own.
 * Each question follows the same path: an opening sound, the reading, the child's turn, the check,
 * and feedback that leads to the next question or back to the same one. Times must match within
 * kFrames, so a changed delay shows up as a failure.
 */
#include "templates/sentenceboard/SentenceChild.h"

#include "core/events/ZQKEvent.h"
#include "effects/boards/ResultBoard.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first word from the panel, the second from the first row.
void fromPanelAndTiles(Child& child, const Sentence& sentence) {
    // The words of the panel are out of sight until it is opened.
    child.tap("Open/arrow1");
    child.choose("content0", sentence.first);
    child.choose("One", sentence.second);
}

// One lesson as the shared tests need it. The times are measured in the game, and a lesson whose
// delays change needs new ones here.
struct Member {
    std::string id;
    std::vector<Sentence> sentences;
    // Seconds after a check.
    float reading;
    // Up to the opening sound of the next question or, after the last, the win sound.
    float nextQuestion;
    // Up to the moment the input is open again after a wrong sentence.
    float retry;
    // Handed on to Child::fillBy. Null for a lesson without a way of its own.
    Fill fill = nullptr;
    /// What the wrong road answers to the first question, if not the second sentence.
    std::optional<Sentence> miss = std::nullopt;
    // Whether the boards are in their place when the child may try again after a miss.
    bool boardsHomeAtTurn = true;

    // The second sentence is made of words the lesson offers, but they are wrong while the first
    // question is open.
    const Sentence& wrong() const { return miss ? *miss : sentences[1]; }
};

// GoogleTest finds this function through the namespace of Member and names the lesson in its
// reports. Without it, a failure would print the raw bytes of the struct.
void PrintTo(const Member& member, std::ostream* out) {
    *out << member.id;
}

// An empty second word stands for a question without a second gap, like the first one here.
const Member kPlain{"gamemv2_Movers0204",
                    {{"swimming", "", "The boy is swimming."},
                     {"riding", "a bike", "The girl is riding a bike."},
                     {"rowing", "a boat", "The boy is rowing a boat."},
                     {"bouncing", "a ball", "The girl is bouncing a ball."}},
                    1,
                    6,
                    3.5F};
const Member kMarked{"gamemv2_Movers0205",
                     {{"long", "neck", "A giraffe has a long neck."},
                      {"beautiful", "tail", "A peacock has a beautiful tail."},
                      {"big", "ears", "An elephant has big ears."},
                      {"slow", "", "A snail is very slow."}},
                     1,
                     7.75F,
                     1.5F};
const Member kVanishing{"gamesst1_Starters0121",
                        {{"one", "horse", "I can see one big horse."},
                         {"two", "pigs", "I can see two pink pigs."},
                         {"three", "chicks", "I can see three little chicks."},
                         {"four", "frogs", "I can see four green frogs."}},
                        0.3F,
                        3.3F,
                        2.5F};
// The wrong sentence keeps bananas as its second word: once a word is chosen from the panel only
// three tiles stay in view, and the right one for the question is among them.
const Member kNarrowed{"gamemv2_Movers0208",
                       {{"eating", "bananas", "The monkey is eating bananas."},
                        {"drinking", "milk", "The cat is drinking milk."},
                        {"catching", "fish", "The bear is catching fish."},
                        {"carrying", "a bone", "The dog is carrying a bone."}},
                       1,
                       5,
                       3,
                       fromPanelAndTiles,
                       Sentence{"drinking", "bananas", ""},
                       false};

// The last two texts differ: the third is read aloud, the fourth is what the bubble shows after
// the check. The child hears "football" and sees "ball".
const Member kCompound{"gamesst1_Starters0223",
                       {{"foot", "ball", "He kicks the football.", "He kicks the ball."},
                        {"sun", "flower", "She has a sunflower.", "She has a flower."},
                        {"cup", "cake", "I eat a cupcake.", "I eat a cake."},
                        {"bed", "room", "This is my bedroom.", "This is my room."}},
                       0.3F,
                       3.3F,
                       3.5F};

class SentenceBoards : public testing::TestWithParam<Member> {};

TEST_P(SentenceBoards, RightSentencesAreReadAndLeadToTheBoardAndTheHost) {
    const Member& member = GetParam();
    Child child(member.id);
    child.fillBy = member.fill;
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames);
    for (const Sentence& sentence : member.sentences) {
        EXPECT_NEAR(child.until("sound " + sentence.whole), 1.5, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 1.5, kFrames);
        child.wait(1);
        child.answer(sentence);
        const float checked = child.now();
        // Taken before pester and compared again once the sentence is read, so nothing done during
        // the feedback may change the gap.
        const std::string filled = child.textOf("Gap1/Word");
        child.pester();
        EXPECT_EQ(trimmed(child.textOf("Speech")), sentence.shown);
        EXPECT_FALSE(child.sees("Gap1"));
        EXPECT_NEAR(child.until("sound " + sentence.whole), member.reading, kFrames);
        EXPECT_EQ(child.textOf("Gap1/Word"), filled);
        // The address tells which sentence is the last. That works because the loop takes
        // references; a copy would never match.
        child.until(&sentence == &member.sentences.back() ? "sound win" : "sound effect");
        EXPECT_NEAR(child.now() - checked, member.nextQuestion, kFrames);
    }
    EXPECT_NEAR(child.until("host IDFinish"), 4 * 5 + 2.5, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_EQ(child.countOf("sound yes"), 4);

    child.tap("replay");
    child.wait(1);
    EXPECT_TRUE(child.canTap("start"));
}

TEST_P(SentenceBoards, AWrongSentenceCostsAHeartAndIsAskedAgain) {
    const Member& member = GetParam();
    Child child(member.id);
    child.fillBy = member.fill;
    child.answer(member.wrong());
    EXPECT_NEAR(child.awaitTurn(), member.retry, kFrames);
    child.wait(1);
    EXPECT_TRUE(child.heard("no"));
    EXPECT_FALSE(child.sees("Heart0"));
    EXPECT_TRUE(child.sees("Heart1"));
    // Joined, the two words are empty only if both gaps are.
    EXPECT_EQ(child.textOf("Gap1/Word") + child.textOf("Gap2/Word"), "");
    EXPECT_EQ(child.boardsAreHome(), member.boardsHomeAtTurn);

    // The same question again: a miss does not move the lesson on.
    child.answer(member.sentences[0]);
    child.wait(member.nextQuestion);
    child.answer(member.sentences[1]);
    EXPECT_EQ(child.countOf("sound yes"), 2);
}

TEST_P(SentenceBoards, WithoutABoardTheButtonTellsOfAMissAndTheHostHearsNothing) {
    for (const bool misses : {false, true}) {
        Child child(GetParam().id);
        child.fillBy = GetParam().fill;
        // The board is what reports the end of the lesson, so without it the host must hear
        // nothing.
        child.get<ResultBoard>("End").removeFromNode();
        if (misses) {
            child.answer(GetParam().wrong());
        }
        for (const Sentence& sentence : GetParam().sentences) {
            child.answer(sentence);
        }
        // Well past the 22.5 s after the win at which the board would have told the host.
        child.wait(40);
        EXPECT_EQ(child.textOf("End/replay"), misses ? "Play Again" : "replay");
        EXPECT_THAT(child.hostCalls(), IsEmpty());
    }
}

// The ids serve as test names, which may hold only letters, digits and underscores and must differ
// from each other.
INSTANTIATE_TEST_SUITE_P(Every, SentenceBoards, testing::Values(kPlain, kMarked, kVanishing, kCompound, kNarrowed),
                         [](const auto& info) { return info.param.id; });

TEST(SentenceBoard, ThePanelOfTheFirstGapOpensClearOfTheHintsBubble) {
    for (const char* id : {"gamemv2_Movers0208", "gamefl1_Flyers0120", "gamefl1_Flyers0120V1"}) {
        Child child(id);
        child.awaitTurn();
        child.tap("Open/arrow1");
        child.wait(1);
        // Ends the test if the panel is not open, since a hidden panel would prove nothing about
        // an overlap.
        ASSERT_TRUE(child.sees("Choices")) << id;
        EXPECT_FALSE(overlapOnScreen(child.node("Choices"), child.node("Hint/Bubble"))) << id;
    }
}

TEST(SentenceBoard, TheLastHeartBringsAPanelThatTakesTheTaps) {
    Child child(kMarked.id);
    for (int miss = 0; miss < 5; ++miss) {
        child.awaitTurn();
        // Checking empty gaps is a miss, so five checks use up the five hearts without a single
        // word.
        child.tap("btncheck");
    }
    EXPECT_NEAR(child.until("sound gameover"), 2, kFrames);
    child.wait(1);
    EXPECT_FALSE(child.canTap("btncheck"));
    EXPECT_FALSE(child.canTap("Gap2/arrow1"));
    EXPECT_TRUE(child.canTap("GameOver/Appear/replay"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(SentenceBoard, AChoiceChecksTheFirstQuestionOfThePlainBoardAtOnce) {
    Child child(kPlain.id);
    child.awaitTurn();
    EXPECT_FALSE(child.sees("Gap2"));
    EXPECT_FALSE(child.canTap("arrow1"));
    child.choose("One", "riding");
    child.tap("arrow1");
    child.choose("content0", "swimming");
    // btncheck was not tapped: the choice itself was the check.
    EXPECT_TRUE(child.heard("yes"));
}

TEST(SentenceBoard, ArrowsOfOneNameActByTheirIdAndAnAutomaticCheckAdvancesOnce) {
    Child child(kMarked.id);
    child.lesson().isAutoCheck = true;
    child.awaitTurn();
    child.choose("One", "big");
    // The twinkle stands for a right first word: big does not bring it, long does.
    EXPECT_FALSE(child.node("FirstTwinkle").isShown());
    child.choose("One", "long");
    EXPECT_TRUE(child.node("FirstTwinkle").isShown());

    child.tap("Open/arrow0");
    child.tap("Close/arrow0");
    // Two arrows share the name arrow0 and work on the same panel, one to open it and one to close
    // it.
    EXPECT_FALSE(child.sees("Choices"));
    child.tap("Open/arrow0");
    child.choose("content0", "long");
    EXPECT_FALSE(child.boardsAreHome());
    child.tap("Home/arrow3");
    child.wait(1);
    EXPECT_TRUE(child.boardsAreHome());

    child.tap("Gap2/arrow1");
    child.choose("content1", "neck");
    // The first choice completes the sentence and is checked by itself. The repeated choice and
    // the button must not bring a second yes or skip a question.
    child.choose("content1", "neck");
    child.tap("btncheck");
    child.wait(20);
    EXPECT_EQ(child.countOf("sound yes"), 1);
    EXPECT_EQ(child.textOf("Lead"), "A peacock has a");
    EXPECT_EQ(child.countOf("sound effect"), 2);
}

TEST(SentenceBoard, AnOverlayFadesInWithTheQuestion) {
    for (const auto& [id, seconds] : {std::pair(kPlain.id, 0.5F), std::pair(kMarked.id, 1.F)}) {
        Child child(id);
        Image& overlay = child.get<Image>("Pictures");
        // Made transparent before the question begins, so that the fade can be timed from the
        // opening sound.
        overlay.color.a = 0;
        child.lesson().findRect = overlay;
        child.until("sound effect");
        EXPECT_NEAR(child.until([&] { return overlay.color.a == 1; }), seconds, kFrames) << id;
    }
}

TEST(SentenceBoard, ThePictureCardIsNeverEmptyBeforeTheFirstPicture) {
    Child child(kCompound.id);
    EXPECT_EQ(trimmed(child.textOf("Speech")), "Ready?");
    EXPECT_TRUE(child.sees("Pictures/Ready")) << "the card holds something while it waits";
    child.until([&] { return child.sees("Pictures/Picture0"); });
    EXPECT_FALSE(child.sees("Pictures/Ready")) << "the first question's picture takes its place";
}

TEST(SentenceBoard, TheHintTakesThePlaceOfAMissingSecondGap) {
    Child child(kMarked.id);
    // Three right answers lead to the fourth sentence, the only one of this lesson without a
    // second word.
    for (int question = 0; question < 3; ++question) {
        child.answer(kMarked.sentences[question]);
    }
    child.awaitTurn();
    EXPECT_FALSE(child.sees("Gap2"));
    EXPECT_EQ(child.node("Ending").localPosition().x, 132);
}

TEST(SentenceBoard, AChoiceThatVanishedIsBackForTheRetry) {
    Child child(kVanishing.id);
    child.lesson().isAutoCheck = true;
    child.awaitTurn();
    child.tap("arrow1");
    child.choose("content0", "one");
    EXPECT_FALSE(child.sees("Row0/content0"));
    // Both gaps are now full, so the check runs by itself. With "one" before it, "pigs" is wrong.
    child.choose("Two", "pigs");
    EXPECT_TRUE(child.heard("no"));

    // Covers the 2.5 s that this lesson needs to open again after a miss.
    child.wait(3);
    child.choose("content0", "one");
    child.choose("Two", "horse");
    EXPECT_TRUE(child.heard("yes"));
}

TEST(SentenceBoard, APanelChoiceLeavesThreeTilesInViewAndALandingChecksOnce) {
    Child child(kNarrowed.id);
    child.fillBy = fromPanelAndTiles;
    child.lesson().isAutoCheck = true;
    child.awaitTurn();
    EXPECT_FALSE(child.boardsAreHome());
    child.tap("Open/arrow1");
    child.choose("content0", "eating");
    child.wait(1);
    EXPECT_TRUE(child.boardsAreHome());
    List<std::string> inView;
    // Tiles in view that are not the answer, kept so that they can be tapped after the check.
    List<Ref<Node>> others;
    for (const Ref<Node>& tile : child.node("Board1").children()) {
        // Tiles that are put away lie at the height of PosOut, so a lower one is in view.
        if (tile->localPosition().y < config::PosOut.y) {
            inView.push_back(tile->findBelow<Label>()->text());
            if (inView.back() != "bananas") {
                others.push_back(tile);
            }
        }
    }
    EXPECT_EQ(inView.count(), 3);
    EXPECT_TRUE(inView.contains("bananas"));

    child.choose("One", "bananas");
    EXPECT_TRUE(child.heard("yes"));
    EXPECT_EQ(child.textOf("Gap2/Word"), "bananas");
    for (const Ref<Node>& tile : others) {
        // tryTap, because a tile may no longer be within reach. Whether it is or not, these taps
        // must not bring a second check.
        child.tryTap(tile);
    }
    child.tryTap("btncheck");
    child.wait(20);
    EXPECT_EQ(child.countOf("sound yes"), 1);
    EXPECT_EQ(child.countOf("sound effect"), 2);
    EXPECT_EQ(child.textOf("Lead"), "The cat is");
    // The next question shows every tile again, but leaves them where the last choice put them.
    int parked = 0;
    for (const Ref<Node>& tile : child.node("Board1").children()) {
        EXPECT_TRUE(tile->isShown());
        parked += tile->localPosition().y == config::PosOut.y ? 1 : 0;
    }
    EXPECT_EQ(parked, 1);
}

TEST(SentenceBoard, TheBoardsOfTheCompoundsMoveOnlyAtTheArrowsAndTheFirstWordChecksItself) {
    Child child(kCompound.id);
    child.lesson().isAutoCheck = true;
    child.awaitTurn();
    child.tap(child.tile("One", "foot"));
    // A single word is checked by itself although the second gap is empty, which makes it a miss.
    EXPECT_NEAR(child.until("sound no"), 1 + 0.5, kFrames);
    EXPECT_TRUE(child.boardsAreHome());
    EXPECT_FALSE(*ZQKEvent::Gamelock);

    EXPECT_NEAR(child.awaitTurn(), 3.5, kFrames);
    EXPECT_TRUE(child.sees("btncheck"));
    child.choose("Two", "ball");
    child.wait(3);
    // Still the one from before: unlike a first word, a second word does not set off a check.
    EXPECT_EQ(child.countOf("sound no"), 1);
    EXPECT_FALSE(child.heard("yes"));
    child.tap("arrow4");
    child.wait(0.9F);
    EXPECT_TRUE(child.boardsAreHome());
    // The boards are still home 0.9 s after the tap and gone at 1.1 s.
    child.wait(0.2F);
    EXPECT_FALSE(child.boardsAreHome());
    child.tap("arrow3");
    child.wait(1.1F);
    EXPECT_TRUE(child.boardsAreHome());

    // A choice from the panel stays where it is; the check waits for a word of the first row.
    child.tap("arrow1");
    child.tap(child.tile("content0", "sun"));
    child.wait(1);
    EXPECT_TRUE(child.canTap(child.tile("content0", "sun")));
    EXPECT_EQ(child.countOf("sound no"), 1);
    child.tap("arrow0");
    // This word takes the place of sun. With ball still in the second gap the sentence is right.
    child.choose("One", "foot");
    EXPECT_TRUE(child.heard("yes"));
    EXPECT_EQ(trimmed(child.textOf("Speech")), "He kicks the ball.");
}

TEST(SentenceBoard, TwoFirstWordsThatCheckThemselvesCostOneHeartAndLeaveTheBoardsWhereTheyWere) {
    Child child(kCompound.id);
    child.lesson().isAutoCheck = true;
    child.awaitTurn();
    child.tap("arrow4");
    child.wait(1.1F);
    ASSERT_FALSE(child.boardsAreHome());
    child.tap(child.tile("One", "sun"));
    child.wait(0.3F);
    child.tap(child.tile("One", "cup"));
    // Sun was tapped 0.3 s earlier, so 1.2 s more make up the 1.5 s after which a first word is
    // checked. The second tap does not start that time anew, and both words together cost one
    // heart.
    EXPECT_NEAR(child.until("sound no"), 1.2F, kFrames);
    child.wait(10);
    EXPECT_EQ(child.countOf("sound no"), 1);
    EXPECT_FALSE(child.sees("Heart0"));
    EXPECT_TRUE(child.sees("Heart1"));
    // The arrow had sent them away before the miss, and the retry does not fetch them back.
    EXPECT_FALSE(child.boardsAreHome());
    EXPECT_TRUE(*ZQKEvent::Gamelock);
    EXPECT_EQ(child.textOf("Gap1/Word") + child.textOf("Gap2/Word"), "");
    EXPECT_TRUE(child.canTap(child.tile("One", "cup")));
}

TEST(SentenceBoard, ACheckEndsItsTryForTapsTimersAndWordsOnTheirWay) {
    Child child(kVanishing.id);
    child.lesson().isAutoCheck = true;
    child.awaitTurn();
    child.fill(kVanishing.sentences[0]);
    EXPECT_TRUE(child.heard("yes"));
    // An automatic check leaves the input open, but a check during its feedback is not heard.
    child.wait(1);
    child.tap("btncheck");
    child.until("sound effect");
    EXPECT_TRUE(*ZQKEvent::Gamelock);

    // Checked before the input would open: the opening, due 3 s into the question, does not come in the feedback.
    const float asked = child.now();
    child.choose("One", "two");
    child.tap("btncheck");
    EXPECT_FALSE(*ZQKEvent::Gamelock);
    // Runs to 3.3 s after the question began, however long the choice took: past the opening due
    // at 3 s, but before the one that follows the miss, 2.5 s after the check.
    child.wait(asked + 3.3F - child.now());
    EXPECT_FALSE(*ZQKEvent::Gamelock);
    EXPECT_FALSE(child.boardsAreHome());

    // A word still on its way when the check comes stays out of the gap and leaves the boards alone.
    child.awaitTurn();
    child.wait(1);
    // Tapped directly, so that the check comes before the word has landed.
    child.tap("Board1/One");
    child.tap("btncheck");
    child.wait(kLandingSeconds);
    EXPECT_EQ(child.textOf("Gap1/Word"), "");
    EXPECT_TRUE(child.boardsAreHome());
    // Two misses, and the second question is still asked.
    EXPECT_FALSE(child.sees("Heart1"));
    EXPECT_TRUE(child.sees("Heart2"));
    EXPECT_EQ(child.countOf("sound yes"), 1);
    EXPECT_EQ(child.textOf("Between"), "pink");
}

} // namespace
} // namespace lessons
