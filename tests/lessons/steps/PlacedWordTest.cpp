/*
 * Follows the cards of the placed-words lesson from the question to their places on the shelf, and
 * then through the review. Two tests play a full lesson of four toys, one without a miss and one
 * with a word given away; the others use twoToys to switch on single settings for a lesson of two
 * words. Each test first lets the lesson open a question and then taps by name, and isOnItsPlace
 * tells a landed card from one that has left again.
 */
#include "StepPlay.h"

namespace lessons {
namespace {

constexpr const char* kToys = "gamespre_PreStarters0109";

/// The kite and then the drum, with these settings and companions.
Playtest twoToys(std::string_view settings, std::string_view companions = "") {
    // Both arguments are pasted inside braces that are written here, so they must be
    // comma-separated entries without braces of their own around the whole. With no companions the
    // braces stay empty.
    return Playtest::fixture(concat("- {use: theme/steps/placed-words, controller: PreStarters01_09, title: My toys, ",
                                    "words: [kite, drum], settings: {isRandom: true, ", settings, "}, companions: {",
                                    companions, "}}"));
}

// Only the heights are compared, so a card counts as landed when it is level with its place, to
// within a hundredth.
bool isOnItsPlace(Playtest& child, const std::string& word) {
    return std::abs(child.node("Cards/" + word).position().y - child.node(word + " place").position().y) < 0.01F;
}

TEST(PlacedWords, EachCardFliesToTheShelfAndTheHostIsTold) {
    Playtest child(kToys);
    child.tap("start");
    List<std::string> words;
    for (int i = 0; i < 4; ++i) {
        const std::string word = child.wordHeard();
        words.push_back(word);
        EXPECT_EQ(child.textOf("Prompt"), "This is my " + word + ".");
        EXPECT_EQ(child.get<Animator>("Window").state(), "DoorOpen");
        child.wait(1);
        child.tap(word);
        const float tapped = child.now();
        EXPECT_EQ(child.sounds().back(), word + " alone");
        // The first of two waits that add up: the cheer comes 1 s after the tap, and the word
        // again 1 s later as the card lands, which makes the 2 s checked below.
        EXPECT_NEAR(child.until("sound yes"), 1, kStepSlack);
        EXPECT_EQ(child.wordHeard(), word);
        EXPECT_NEAR(child.now() - tapped, 2, kStepSlack);
        EXPECT_TRUE(isOnItsPlace(child, word));
        EXPECT_TRUE(child.sees(word + " place/Thing"));
        EXPECT_TRUE(child.sees(word + " place/Badge/Star"));
        child.wait(1.1F);
        EXPECT_EQ(child.get<Animator>("Window").state(), "DoorClose");
        // A card leaves its place when the lesson goes on, which marks the next step. The last
        // card may stay, so the end page ends the wait too; both are due 7 s after the tap.
        child.until([&] { return !isOnItsPlace(child, word) || hasEnded(child); });
        EXPECT_NEAR(child.now() - tapped, 7, kStepSlack);
    }

    const float ended = child.now();
    for (int i = 0; i < 4; ++i) {
        child.until("Recap/Label This is my " + words[i]);
        // Three seconds for each card after a first second: the fourth is due at 3 * 3 + 1 = 10 s,
        // and the replay button at 14 s.
        EXPECT_NEAR(child.now() - ended, 3 * i + 1, kStepSlack);
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 14, kStepSlack);
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_EQ(child.textOf("replay"), "replay");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(PlacedWords, TheSecondMissPlacesTheCardAndOnlyFoundOnesAreReviewed) {
    Playtest child(kToys, {.seed = 4});
    child.tap("start");
    const std::string revealed = nextWord(child);
    child.tap("speaker");
    // The question has said the word once by itself while nextWord waited, so the speaker button
    // makes it two.
    EXPECT_EQ(child.countOf("sound " + revealed), 2);
    child.tapOtherThan(revealed);
    EXPECT_EQ(child.get<Animator>("Asker").state(), "sad");
    EXPECT_NEAR(child.awaitTurn(), 0.5F, kStepSlack);
    child.tapOtherThan(revealed);
    EXPECT_NEAR(untilSeen(child, revealed + " place/Thing"), 2.5F, kStepSlack);
    EXPECT_FALSE(child.sees("Cards/" + revealed));
    EXPECT_FALSE(child.heard("yes"));
    // The card is on its place 2.5 s after the miss. The next question opens 5 s after that, and
    // the given-up card is back among the others only 2.5 s into it.
    EXPECT_NEAR(child.awaitTurn(), 5, kStepSlack);
    EXPECT_NEAR(untilSeen(child, "Cards/" + revealed), 2.5F, kStepSlack);

    const List<std::string> found = findWords(child, 3);
    // Lets the last answer finish speaking before the sounds are counted, so that one added after
    // this can only come from the speaker button.
    child.wait(5);
    const std::size_t heard = child.sounds().size();
    child.tap("speaker");
    EXPECT_EQ(child.sounds().size(), heard) << "no question is left to repeat";

    untilEnd(child);
    EXPECT_NEAR(untilSeen(child, "replay"), 12, kStepSlack);
    child.wait(5);
    EXPECT_TRUE(child.sees(found[2] + " card"));
    EXPECT_FALSE(child.sees(revealed + " card"));
    EXPECT_TRUE(child.sees("Crying"));
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

TEST(PlacedWords, TheLoopSpeaksOnlyWhileTheLessonWaits) {
    auto child = twoToys("isLoopSound: true");
    child.tap("start");
    child.awaitTurn();
    EXPECT_NEAR(child.until("sound kite"), 3.75F, kStepSlack);
    EXPECT_NEAR(child.until("sound kite"), 3.75F, kStepSlack);
    child.tap("kite");
    child.awaitTurn();
    // The clip played by the tap also begins with the word, so it is subtracted. The two that are
    // left are the repeats heard before the tap, which means that the loop was silent from the tap
    // to the next question.
    EXPECT_EQ(child.countOf("sound kite") - child.countOf("sound kite alone"), 2);
}

TEST(PlacedWords, ALockedRevealedCardStaysWhileItsPassingPictureLeaves) {
    auto child = twoToys("lockPosRandom: true, isGamepre15: true",
                         "showYesWithScene: {showBegin: [Shelf/*/Shadow], showYes: [Shelf/*/Thing], effect: Sparkles}, "
                         "controlEffectStar: {star: Star, PosTarget: [Badge]}");
    child.tap("start");
    // The steps below depend on the kite being asked first, so a different order stops the test
    // here.
    ASSERT_EQ(nextWord(child), "kite");
    missTwice(child, "kite");
    untilSeen(child, "kite place/Thing");
    EXPECT_TRUE(child.sees("Cards/kite"));
    EXPECT_FALSE(child.sees("Star")) << "one target is not enough";
    // The picture on the shelf goes after 3 s, while the locked card stays on its place into the
    // next question, as checked below.
    EXPECT_NEAR(child.until([&] { return !child.sees("kite place/Thing"); }), 3, kStepSlack);
    EXPECT_FALSE(child.sees("kite place/Shadow"));

    ASSERT_EQ(nextWord(child), "drum");
    EXPECT_TRUE(isOnItsPlace(child, "kite"));
    // The kite card can still be tapped and counts as a wrong answer to the drum. Two taps give
    // the drum away as well, which leaves no found word for the review.
    child.tap("kite");
    child.awaitTurn();
    child.tap("kite");
    untilEnd(child);
    EXPECT_NEAR(untilSeen(child, "replay"), 3, kStepSlack) << "there is nothing to review";
}

} // namespace
} // namespace lessons
