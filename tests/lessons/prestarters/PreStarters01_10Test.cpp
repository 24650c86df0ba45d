/*
 * Plays a two-tap lesson as a child would: the words asked are read from the two speech bubbles,
 * their pictures are tapped, and the plate, the turn's finish scene, the sounds and the progress
 * label are checked. A right tap sends a copy to the plate, and the finish scene keeps the words
 * that the end board reads later. Expected times are seconds waited since the check before, so
 * adding or moving a wait changes what the next number measures. The later tests cover wrong taps,
 * taps in quick succession, a word asked twice and taps after the turn is decided.
 */
#include "lessons/prestarters/PreStarters01_10.h"

#include "TwoTapPlay.h"
#include "core/events/ZQKEvent.h"
#include "engine/ui/Image.h"

namespace lessons::prestarters01_10 {
namespace {

using namespace twotap;

constexpr const char* kId = "gamespre_PreStarters0110";
// Tolerance in seconds for the timing checks, applied both ways: an expected 1.5 passes from about
// 1.4 to 1.6.
constexpr float kFrames = 0.1F;
// The progress texts below spell out "/6" themselves, so a change here has to be made there too.
constexpr int kTurns = 6;

/// The words of the present turn, as the bubbles show them.
struct Pair {
    std::string first;
    std::string second;
};
// Reads the bubbles at the moment of the call and keeps copies of the texts. A pair taken in one
// turn therefore stays the same while the lesson moves on, and has to be read again for the next
// turn.
Pair pairAsked(const Playtest& child) {
    return {child.textOf("Speech/Label"), child.textOf("Speech2/Label")};
}

TEST(PreStarters01_10, FilesEachPairOnThePlateAndInItsSceneAndTheBoardReadsThem) {
    Playtest child(kId);
    child.tap("start");
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames) << "the sweep opens the turn";
    for (int turn = 0; turn < kTurns; ++turn) {
        // Turns count from 0 here and from 1 on the label, so turn 0 expects "1/6".
        EXPECT_EQ(child.textOf("Progress"), concat(turn + 1, "/6"));
        const Pair pair = pairAsked(child);
        EXPECT_NEAR(child.until("sound " + pair.first), 1.5, kFrames);
        EXPECT_NEAR(child.until("sound and"), 1.2, kFrames);
        // Input opens 1.5 + 1.2 + 0.3 = 3 s after the sweep, and the second word follows 0.9 s
        // later. Waiting for the cue first is what proves that order.
        EXPECT_NEAR(child.until([&] { return child.sees("StepOne/Cue"); }), 0.3, kFrames)
            << "the input opens before the second word";
        // Despite its name, the flag is true while the input is open.
        EXPECT_TRUE(ZQKEvent::Gamelock);
        EXPECT_NEAR(child.until("sound " + pair.second), 0.9, kFrames);

        child.tap(pictureOf(child, pair.first));
        EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 1; }), 2.5, kFrames);
        EXPECT_NEAR(child.until("sound " + pair.first), 0.5, kFrames) << "its word, read as it lands";
        // A tapped picture leaves the table unless the turn asks for the same word twice, when it
        // has to stay for the second tap. With equal words the right side is false and the check
        // passes either way.
        EXPECT_FALSE(pictureOf(child, pair.first).isShown() && pair.first != pair.second);
        EXPECT_TRUE(child.sees("StepTwo/Cue"));
        EXPECT_FALSE(child.sees("StepOne/Cue"));

        child.tap(pictureOf(child, pair.second));
        // Start of the clock for the whole closing: landing by 1 s, the word at 1.5 s, the plate
        // empty at 3.5 s and the next sweep at 6.5 s.
        const float tapped = child.now();
        EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 2; }), 1, kFrames);
        // Checked while both copies are still on the plate, so the scene has to be filled before
        // the plate is cleared.
        EXPECT_EQ(filed(child, turn), List<std::string>({pair.first, pair.second}));
        EXPECT_NEAR(child.until("sound " + pair.second), 0.5, kFrames);
        EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 0; }), 2, kFrames)
            << "it leaves with them, 3.5 s after the tap";
        EXPECT_FALSE(child.sees("StepTwo/Cue"));
        // The last turn has no sweep after it; the win sound takes its place at the same 6.5 s.
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
        EXPECT_NEAR(child.now() - tapped, 6.5, kFrames);
    }
    EXPECT_TRUE(child.sees("End"));
    // The board's caption has three spaces before the "&" and four after it, and the comparison is
    // exact: "cat" and "dog" would read "cat   &    dog".
    const std::string firstPair = filed(child, 0)[0] + "   &    " + filed(child, 0)[1];
    child.until([&] { return child.textOf("Line0") == firstPair; });
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_EQ(child.textOf("replay"), "replay");
}

/// The "no" of each wrong tap: heard, or given way to the word that its channel reads as a picture lands.
int noesAskedFor(const Playtest& child) {
    return child.countOf("sound no") + child.countOf("busy no (");
}

// The three misses are spread over both steps, one before the first copy and two after it, so the
// turn ends at the third only if the count carries over from step one to step two.
TEST(PreStarters01_10, TheThirdWrongTapOfATurnEndsItWithTheFirstCopyKeptAndTheNextCountsAfresh) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    const Pair pair = pairAsked(child);
    // When the turn asks for one word twice, its second word would be right here, so another
    // picture is tapped instead.
    child.tap(pictureOf(child, pair.second == pair.first ? otherThan(child, pair.first, "") : pair.second));
    EXPECT_EQ(noesAskedFor(child), 1) << "the second word is wrong in step one";
    child.wait(1);
    child.tap(pictureOf(child, pair.first));
    child.until([&] { return copiesOnPlate(child) == 1; });
    child.tap(pictureOf(child, otherThan(child, pair.first, pair.second)));
    child.wait(1);
    child.tap(pictureOf(child, otherThan(child, pair.first, pair.second)));
    // Taken right after the third miss. The plate is empty 4 s later and the next turn's sweep
    // comes at 7 s.
    const float limit = child.now();
    EXPECT_EQ(noesAskedFor(child), 3);
    child.wait(1);
    child.tap(pictureOf(child, pair.second));
    // The one "yes" belongs to the first copy; the right picture tapped after the limit must not
    // add another.
    EXPECT_EQ(child.countOf("sound yes"), 1) << "the turn has been decided";
    child.until([&] { return copiesOnPlate(child) == 0; });
    EXPECT_NEAR(child.now() - limit, 4, kFrames);
    EXPECT_EQ(filed(child, 0), List<std::string>({pair.first})) << "the scene keeps the first copy";
    child.until("sound effect");
    EXPECT_NEAR(child.now() - limit, 3 + 1 + 2.5 + 0.5, kFrames);
    EXPECT_EQ(child.textOf("Progress"), "2/6");

    // The turn after a given-up one counts its misses from nothing: two of them leave it open.
    child.until([&] { return child.sees("StepOne/Cue"); });
    const Pair next = pairAsked(child);
    for (int miss = 0; miss < 2; ++miss) {
        child.tap(pictureOf(child, otherThan(child, next.first, next.second)));
        child.wait(1);
    }
    // The count runs over the whole play, not the turn: 3 from the first turn and 2 from this one.
    EXPECT_EQ(noesAskedFor(child), 5);
    child.tap(pictureOf(child, next.first));
    child.tap(pictureOf(child, next.second));
    child.until("sound effect");
    EXPECT_EQ(filed(child, 1), List<std::string>({next.first, next.second}));
    EXPECT_EQ(child.textOf("Progress"), "3/6");

    // Three wrong taps in step one end a turn without a copy.
    child.until([&] { return child.sees("StepOne/Cue"); });
    const Pair third = pairAsked(child);
    const std::string wrong = otherThan(child, third.first, third.second);
    for (int miss = 0; miss < 3; ++miss) {
        child.tap(pictureOf(child, wrong));
        child.wait(1);
    }
    EXPECT_EQ(noesAskedFor(child), 8);
    child.until("sound effect");
    EXPECT_TRUE(filed(child, 2).empty());
    EXPECT_EQ(child.textOf("Progress"), "4/6");

    // Turns 3 to 5 are played without a miss, which leaves gaps at the end for turns 0 and 2
    // alone.
    for (int turn = 3; turn < kTurns; ++turn) {
        child.awaitTurn();
        child.tap(pictureOf(child, pairAsked(child).first));
        child.tap(pictureOf(child, pairAsked(child).second));
        child.until(turn < kTurns - 1 ? "sound effect" : "sound win");
    }
    // The board's step for the turn with nothing found empties the caption and says so: no empty bubble stands.
    child.until("sound Let's try again next time.");
    EXPECT_EQ(child.textOf("End/Line0/Label"), "");
    EXPECT_FALSE(child.get<engine::Image>("End/Line0").isEnabled()) << "the empty caption's bubble is drawn";
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));

    // Each place that nothing was found for shows an empty slot on its card, and only those.
    const auto missed = [&](int turn) {
        // Lists the first place and then the second, true where the slot is empty: {false, true}
        // means that the first word was found and the second was not.
        return List<bool>({child.sees(concat("Finish", turn, "/First/Missed")),
                           child.sees(concat("Finish", turn, "/Second/Missed"))});
    };
    EXPECT_EQ(missed(0), List<bool>({false, true})) << "the first copy was kept";
    EXPECT_EQ(missed(1), List<bool>({false, false}));
    EXPECT_EQ(missed(2), List<bool>({true, true})) << "nothing was found";
    EXPECT_EQ(missed(kTurns - 1), List<bool>({false, false}));
}

TEST(PreStarters01_10, AQuickSecondTapIsFiledSecondAndOtherThingsAreNotCounted) {
    Playtest child(kId, {.seed = 3});
    child.tap("start");
    child.awaitTurn();
    // Sends the item event from the plate itself. Three are sent because three wrong taps would
    // end the turn, so counting them as misses would show.
    dispatch(LearnEvent::EVENTITEMS, child.node("Plate"));
    dispatch(LearnEvent::EVENTITEMS, child.node("Plate"));
    dispatch(LearnEvent::EVENTITEMS, child.node("Plate"));
    const Pair pair = pairAsked(child);
    child.tap(pictureOf(child, pair.first));
    EXPECT_FALSE(child.heard("no")) << "taps on other things do not move the step";
    child.tap(pictureOf(child, pair.second));
    child.until([&] { return filed(child, 0).count() == 2; });
    EXPECT_EQ(filed(child, 0), List<std::string>({pair.first, pair.second}));
    child.until([&] { return copiesOnPlate(child) == 2; });
    // The dish and the "&" are children 0 and 1, so child 2 is the first copy. The first word has
    // to stand there even though the second tap came at once.
    EXPECT_EQ(child.node("Plate").child(2).get<ItemClick>()->id, pair.first);
    child.until([&] { return copiesOnPlate(child) == 0; });
    child.until("sound effect");
    EXPECT_EQ(child.textOf("Progress"), "2/6");
}

TEST(PreStarters01_10, ATurnOfOneWordTwiceLeavesItsPictureToBeTappedAgain) {
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "tapped again at once" : "tapped again once it has landed");
        Playtest child(kId);
        // With this flag the first turn asks for the apple first. The second word is overwritten
        // after the start but before the turn opens, and the bubble check below confirms that the
        // lesson took it up.
        child.find<PreStarters01_10>().ISNORANDOM = true;
        child.tap("start");
        child.find<PreStarters01_10>()._contents[0] = "apple";
        child.awaitTurn();
        EXPECT_EQ(child.textOf("Speech2/Label"), "apple");
        child.tap(pictureOf(child, "apple"));
        if (!atOnce) {
            child.until([&] { return copiesOnPlate(child) == 1; });
            child.wait(0.1F);
            EXPECT_TRUE(pictureOf(child, "apple").isShown());
        }
        child.tap(pictureOf(child, "apple"));
        child.until([&] { return filed(child, 0).count() == 2; });
        EXPECT_EQ(filed(child, 0), List<std::string>({"apple", "apple"}));
        Node& scene = child.node("Finish0");
        // Skips the two places that belong to the scene, so child 2 is reported as copy 0. A copy
        // taken from a hidden picture could be filed and still be out of sight, which the word
        // list alone would not reveal.
        for (int copy = kSceneOwnChildren; copy < scene.childCount(); ++copy) {
            EXPECT_TRUE(scene.child(copy).isShown()) << "copy " << copy - kSceneOwnChildren << " is in sight";
        }
        child.until("sound effect");
        EXPECT_EQ(child.textOf("Progress"), "2/6");
    }
}

TEST(PreStarters01_10, TapsDuringTheFeedbackDecideNothingMore) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    const Pair pair = pairAsked(child);
    child.tap(pictureOf(child, pair.first));
    child.tap(pictureOf(child, pair.second));
    const std::string wrong = otherThan(child, pair.first, pair.second);
    // Five wrong taps, one second apart, are more than the three that would end an open turn.
    for (int tap = 0; tap < 5; ++tap) {
        child.tap(pictureOf(child, wrong));
        child.wait(1);
    }
    EXPECT_FALSE(child.heard("no"));
    child.until("sound effect");
    // Leaves time for a second, mistaken change of turn to show itself. The two sweeps counted
    // below are the one that opened the lesson and the one that opened turn 2.
    child.wait(4);
    EXPECT_EQ(child.textOf("Progress"), "2/6") << "one turn, one change";
    EXPECT_EQ(child.countOf("sound effect"), 2);
}

} // namespace
} // namespace lessons::prestarters01_10
