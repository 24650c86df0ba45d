/*
 * Plays a two-tap lesson in which some animals come to life: a tap on one of them starts an
 * animated show at its own place, and its copy reaches the plate later than that of a plain
 * picture. Expected times and sounds therefore branch on whether the word is animated. The later
 * tests fix the words of the first turn to bring about awkward orders: a second tap before the
 * first copy lands, two names due at nearly the same time, and two taps in one frame. Finish
 * scene, plate and progress label tell whether the turn still closed properly.
 */
#include "lessons/prestarters/PreStarters02_03.h"

#include "TwoTapPlay.h"
#include "core/events/ZQKEvent.h"

namespace lessons::prestarters02_03 {
namespace {

using namespace twotap;

constexpr const char* kId = "gamespre_PreStarters0203";
constexpr float kFrames = 0.1F;
constexpr int kTurns = 6;
// The order matters, because a word's index picks its nodes in the scene: "dog" is at 1 and so
// uses Show1 and Place1.
const List<std::string> kAnimated = {"cat", "dog", "duck", "frog"};

bool comesToLife(std::string_view word) {
    return kAnimated.contains(std::string(word));
}

// Meant for words in kAnimated; the test asks comesToLife before it calls this.
Node& showOf(const Playtest& child, std::string_view word) {
    return child.node(concat("Show", kAnimated.indexOf(std::string(word))));
}

TEST(PreStarters02_03, AnimalsThatComeToLifeFlyInThePicturesStead) {
    Playtest child(kId);
    child.tap("start");
    // The label's change starts the clock of the turn: the first word at 0.5 s, "and" at 1.5 s,
    // the input at 2 s and the second word at 2.5 s.
    child.until("text Canvas/Play/Progress 1/6");
    for (int turn = 0; turn < kTurns; ++turn) {
        const std::string first = child.textOf("Speech/Label");
        const std::string second = child.textOf("Speech2/Label");
        EXPECT_NEAR(child.until("sound " + first), 0.5, kFrames);
        EXPECT_NEAR(child.until("sound and"), 1, kFrames);
        EXPECT_NEAR(child.until([&] { return child.sees("StepOne/Cue"); }), 0.5, kFrames) << "2 s into the turn";
        EXPECT_TRUE(ZQKEvent::Gamelock);
        EXPECT_NEAR(child.until("sound " + second), 0.5, kFrames);

        // Sounds are counted over the whole play, so each turn compares with the count it began
        // with.
        const int yeses = child.countOf("sound yes");
        child.tap(pictureOf(child, first));
        if (comesToLife(first)) {
            EXPECT_TRUE(showOf(child, first).isShown());
            const Vec3 place = child.node(concat("Place", kAnimated.indexOf(first))).localPosition();
            EXPECT_NEAR(showOf(child, first).localPosition().x, place.x, 1) << "it plays at its place";
            // The height may differ from the place by up to 40 units, while the sideways position
            // has to match within 1.
            EXPECT_NEAR(showOf(child, first).localPosition().y, place.y, 40);
            EXPECT_TRUE(child.get<Animator>(showOf(child, first).path()).isEnabled());
            // Step two opens while the animal is still on its way: the cue comes at 2.5 s and the
            // copy lands at 3.5 s, against 1 s for a plain picture.
            EXPECT_NEAR(child.until([&] { return child.sees("StepTwo/Cue"); }), 2.5, kFrames);
            EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 1; }), 1, kFrames);
            EXPECT_TRUE(pictureOf(child, first).isShown()) << "the tapped picture stays";
            // An animated first word gets no "yes", while a plain one gets its "yes" by the time
            // it lands.
            EXPECT_EQ(child.countOf("sound yes"), yeses);
        } else {
            EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 1; }), 1, kFrames);
            EXPECT_EQ(child.countOf("sound yes"), yeses + 1);
        }
        child.tap(pictureOf(child, second));
        const float tapped = child.now();
        const bool lives = comesToLife(second);
        EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 2; }), lives ? 4 : 1, kFrames);
        // The second word brings one "yes" whether it is animated or not, so the total depends on
        // the first alone: 1 after an animated first word, 2 after a plain one.
        EXPECT_EQ(child.countOf("sound yes"), yeses + (comesToLife(first) ? 1 : 2));
        EXPECT_EQ(filed(child, turn), List<std::string>({first, second}));
        EXPECT_NEAR(child.until([&] { return copiesOnPlate(child) == 0; }), lives ? 2 : 1, kFrames);
        if (turn < kTurns - 1) {
            child.until(concat("text Canvas/Play/Progress ", turn + 2, "/6"));
            // Counted from the second tap: 4 s to land, 2 s on the plate and 2 s to the next turn
            // for an animal, or 1 + 1 + 2 = 4 s for a plain picture.
            EXPECT_NEAR(child.now() - tapped, lives ? 8 : 4, kFrames);
        }
    }
    child.until("sound win");
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_EQ(child.textOf("replay"), "replay");
}

TEST(PreStarters02_03, OnlyWrongTapsInStepOneEndATurn) {
    Playtest child(kId);
    child.find<PreStarters02_03>().ISNORANDOM = true;
    child.tap("start");
    // Replaces the second word of the first turn, whose first word is the cat under ISNORANDOM.
    // Done after the start and before the turn opens.
    child.find<PreStarters02_03>()._contents[0] = "bird";
    child.awaitTurn();
    child.tap(pictureOf(child, "cat"));
    child.until([&] { return copiesOnPlate(child) == 1; });
    // Five misses exceed the three that end a turn in step one, so a limit shared by both steps
    // would show here.
    for (int miss = 0; miss < 5; ++miss) {
        child.tap(pictureOf(child, "fish"));
        child.wait(1);
    }
    EXPECT_EQ(child.countOf("sound no"), 5);
    EXPECT_EQ(child.textOf("Progress"), "1/6") << "step two is tried again without limit";
    child.tap(pictureOf(child, "bird"));
    child.until("text Canvas/Play/Progress 2/6");

    // The next turn asks for the dog; the third miss ends it.
    child.until([&] { return child.sees("StepOne/Cue"); });
    for (int miss = 0; miss < 3; ++miss) {
        // Waiting before the tap, and not before the first one, makes the time read after the loop
        // that of the third miss itself.
        child.wait(miss == 0 ? 0 : 1);
        child.tap(pictureOf(child, otherThan(child, "dog", child.textOf("Speech2/Label"))));
    }
    const float limit = child.now();
    // The 5 misses of step two in the first turn and the 3 of this turn.
    EXPECT_EQ(child.countOf("sound no"), 8);
    child.until("text Canvas/Play/Progress 3/6");
    EXPECT_NEAR(child.now() - limit, 0.5 + 0.5 + 1 + 0.5, kFrames);
    EXPECT_TRUE(filed(child, 1).empty());

    for (int turn = 2; turn < kTurns; ++turn) {
        child.until([&] { return child.sees("StepOne/Cue"); });
        child.tap(pictureOf(child, child.textOf("Speech/Label")));
        child.until([&] { return copiesOnPlate(child) == 1; });
        child.tap(pictureOf(child, child.textOf("Speech2/Label")));
        child.until(turn < kTurns - 1 ? concat("text Canvas/Play/Progress ", turn + 2, "/6") : "sound win");
    }
    child.until("host IDFinish");
    // A single turn given up is enough to change the button's caption.
    EXPECT_EQ(child.textOf("replay"), "Play Again");
}

TEST(PreStarters02_03, AQuickSecondTapKeepsBothCopiesInOrderAndInSight) {
    // The bird closes the pair before the cat lands; a second cat is the same thing, brought to life again.
    for (const std::string second : {"bird", "cat"}) {
        SCOPED_TRACE(second);
        Playtest child(kId);
        child.find<PreStarters02_03>().ISNORANDOM = true;
        child.tap("start");
        child.find<PreStarters02_03>()._contents[0] = second;
        child.awaitTurn();
        child.tap(pictureOf(child, "cat"));
        child.tap(pictureOf(child, second));
        child.until([&] { return filed(child, 0).count() == 2; });
        EXPECT_EQ(filed(child, 0), List<std::string>({"cat", second}));
        Node& scene = child.node("Finish0");
        for (int copy = kSceneOwnChildren; copy < scene.childCount(); ++copy) {
            EXPECT_TRUE(scene.child(copy).isShown()) << "copy " << copy - kSceneOwnChildren << " is in sight";
        }
        child.until("text Canvas/Play/Progress 2/6");
        // Gives a late copy time to land after the turn has changed; checking at once could miss
        // it.
        child.wait(1);
        EXPECT_EQ(copiesOnPlate(child), 0) << "no copy is left behind for the next turn";
    }
}

TEST(PreStarters02_03, AnAnimalsWordWaitsForThePictureThatLandedFirst) {
    // The bird, tapped while the cat still plays, lands and is named just before the cat's name is due: the cat's
    // name waits for the bird's rather than lose its place on the channel to it.
    constexpr float kWhileTheCatPlays = 2;
    Playtest child(kId);
    child.find<PreStarters02_03>().ISNORANDOM = true;
    child.tap("start");
    child.find<PreStarters02_03>()._contents[0] = "bird";
    child.awaitTurn();
    child.tap(pictureOf(child, "cat"));
    // The prompt has already spoken the cat's name, so the landing is recognised by one more than
    // this count.
    const int cats = child.countOf("sound cat");
    // Falls before the 2.5 s at which step two shows its cue. By the times of the first test, the
    // bird lands at 2 + 1 = 3 s and the cat at 3.5 s, which brings their names close together.
    child.wait(kWhileTheCatPlays);
    EXPECT_FALSE(child.sees("StepTwo/Cue"));
    child.tap(pictureOf(child, "bird"));
    // The order of these two waits is the check: the bird's name first, then the cat's.
    child.until("sound bird");
    child.until("sound cat");
    EXPECT_EQ(child.countOf("sound cat"), cats + 1);
    child.until("text Canvas/Play/Progress 2/6");
}

TEST(PreStarters02_03, TwoTapsThatABusyFrameTakesInTogetherStillPairTheWordsInOrder) {
    // The bird's pair closes in the very frame of the cat's tap: the turn ends as the cat lands.
    Playtest child(kId);
    child.find<PreStarters02_03>().ISNORANDOM = true;
    child.tap("start");
    child.find<PreStarters02_03>()._contents[0] = "bird";
    child.awaitTurn();
    child.tapTogether(pictureOf(child, "cat"), pictureOf(child, "bird"));
    child.until("text Canvas/Play/Progress 2/6");
    // The next turn speaks its first word 0.5 s after the label changes, so a second is enough for
    // the "dog" counted below.
    child.wait(1);
    EXPECT_EQ(filed(child, 0), List<std::string>({"cat", "bird"})) << "the board reads them in this order";
    EXPECT_EQ(child.countOf("sound dog"), 1) << "the cat, landing as the next turn opens, does not say its word";
    EXPECT_EQ(copiesOnPlate(child), 0);
}

} // namespace
} // namespace lessons::prestarters02_03
