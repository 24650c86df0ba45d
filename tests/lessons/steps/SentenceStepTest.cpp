/*
 * Plays the sentence lesson in two forms, a slower one in which things fly to their places and a
 * quick one in which they shrink into them and fill a gap in the sentence. For each form one test
 * answers everything right and another misses twice, so the pairs show what differs: the timing,
 * where the mark goes, whether giving up is heard and whether the host is told. A last test uses
 * catAndFish to fix the order of the questions. The mood of the baby, the place of the mark and
 * the size of a thing are read through small helpers while the lesson runs.
 */
#include "StepPlay.h"

// The baby at the window, as the sentence lessons share it.
namespace lessons {
namespace {

constexpr const char* kBedroom = "gamesst2_Starters0207";
constexpr const char* kPark = "gamesst2_Starters0211";

// The static string keeps a copy, so the returned pointer outlives the call. The next call writes
// over it, so the result has to be used or copied before then.
const char* babyMood(Playtest& child) {
    static std::string mood;
    mood = child.get<Animator>("Asker").state();
    return mood.c_str();
}

// Half a unit on each axis is allowed, which takes in rounding at the end of a move but not a mark
// that is still some way off.
bool markIsAt(Playtest& child, const std::string& node) {
    const Vec3 mark = child.node("Mark").position();
    const Vec3 place = child.node(node).position();
    return std::abs(mark.x - place.x) < 0.5F && std::abs(mark.y - place.y) < 0.5F;
}

bool markIsOn(Playtest& child, const std::string& thing) {
    return markIsAt(child, "Things/" + thing);
}

// The width scale stands for the whole size: 1 is a thing in full view, and 0 is one that has
// shrunk away though its node may still be shown.
float sizeOf(Playtest& child, const std::string& thing) {
    return child.node("Things/" + thing).localScale().x;
}

/// A cat that has its word in its sentence and a fish that has not, with these settings.
Playtest catAndFish(std::string_view settings) {
    return Playtest::fixture(
        concat("- {use: theme/steps/sentence-steps, controller: Starters02_11, title: Pets, settings: {", settings,
               "}, items: [{word: cat, sentence: The cat is on the mat., at: [-100, 0]}, ",
               "{word: fish, sentence: It swims in a bowl., at: [100, 0]}]}"));
}

TEST(SentenceSteps, EveryThingFliesToItsPlaceAndTheWholeReviewTellsNobody) {
    Playtest child(kBedroom);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);
    EXPECT_EQ(std::string(babyMood(child)), "speak");
    List<std::string> sentences;
    for (int i = 0; i < 4; ++i) {
        const std::string thing = EventCheck::CurrentName;
        // Kept before the tap, in the order asked, because the review has to show these sentences
        // again in the same order.
        sentences.push_back(child.textOf("Prompt"));
        EXPECT_EQ(child.get<Animator>("Window").state(), "DoorOpen");
        EXPECT_EQ(child.countOf("sound " + thing), 0) << "nothing is read as a step starts";
        child.tap(thing);
        const float tapped = child.now();
        EXPECT_EQ(child.sounds().back(), thing + " alone");
        EXPECT_EQ(std::string(babyMood(child)), "smile");
        child.wait(0.1F);
        EXPECT_TRUE(markIsOn(child, thing));
        // With the tenth of a second above this makes 2 s from the tap to the landing. The window
        // closes about a second later, and the next step opens at 5 s.
        EXPECT_NEAR(untilSeen(child, thing + " place/Done"), 1.9F, kStepSlack);
        EXPECT_FALSE(child.sees("Things/" + thing));
        EXPECT_EQ(child.sounds().back(), thing);
        child.wait(1.05F);
        EXPECT_EQ(child.get<Animator>("Window").state(), "DoorClose");
        // After the fourth thing comes the end page and not another step, so these checks would
        // have nothing to wait for.
        if (i < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, 5, kStepSlack);
            EXPECT_EQ(std::string(babyMood(child)), "speak");
            EXPECT_FALSE(child.sees("Things/" + thing));
            // The baby speaks as a step opens and is at rest again when the things return, so the
            // two waits together cover the start of a step.
            EXPECT_NEAR(untilSeen(child, "Things/" + thing), 2, kStepSlack) << "the things come back 2 s into a step";
            EXPECT_EQ(std::string(babyMood(child)), "none");
        }
    }

    untilEnd(child);
    const float ended = child.now();
    EXPECT_EQ(child.textOf("replay"), "replay");
    for (int i = 0; i < 4; ++i) {
        child.until("Recap/Label " + sentences[i]);
        // Eight seconds for each sentence after a first second: the fourth is due at 25 s, and the
        // replay button at 8 * 4 + 3 = 35 s.
        EXPECT_NEAR(child.now() - ended, 8 * i + 1, kStepSlack);
        EXPECT_EQ(child.get<Animator>("EndAsker").state(), "speak");
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 35, kStepSlack);
    EXPECT_FALSE(child.sees("Crying"));
    // A call to the host would come shortly after the replay button, so the lesson is left running
    // before the list is checked.
    child.wait(3);
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());

    child.tap("replay");
    child.until("scene Starters0207");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack) << "a replay goes straight to the first step";
    EXPECT_FALSE(child.sees("start"));
}

TEST(SentenceSteps, TheSecondMissPutsTheThingInPlaceAndOnlyFoundOnesAreReviewed) {
    Playtest child(kBedroom, {.seed = 3});
    child.tap("start");
    child.awaitTurn();
    const std::string revealed = EventCheck::CurrentName;
    // The helper returns the name of the thing it tapped, which is needed below to check that the
    // mark lies on it and that it stays.
    const std::string wrong = child.tapOtherThan(revealed);
    EXPECT_EQ(std::string(babyMood(child)), "sad");
    EXPECT_EQ(child.sounds().back(), revealed + " alone") << "a wrong tap says the question's word too";
    child.wait(0.1F);
    EXPECT_TRUE(markIsOn(child, wrong));
    // The tenth of a second already waited belongs to the retry, which takes 3 s in all.
    EXPECT_NEAR(child.awaitTurn(), 2.9F, kStepSlack);
    EXPECT_EQ(std::string(babyMood(child)), "none");
    EXPECT_TRUE(child.sees("Things/" + wrong)) << "a wrong thing stays where it is";

    child.tapOtherThan(revealed);
    const float missed = child.now();
    // Read before the wait, so the check after it proves that giving up cheers exactly once.
    const int cheers = child.countOf("sound yes");
    EXPECT_NEAR(child.until("sound yes"), 3, kStepSlack) << "giving up sounds like a right answer";
    EXPECT_EQ(child.countOf("sound yes"), cheers + 1);
    untilSeen(child, revealed + " place/Done");
    // The cheer at 3 s is followed by the same 2 s flight as after a right tap, and the next step
    // opens 3 s after the landing, at 8 s.
    EXPECT_NEAR(child.now() - missed, 5, kStepSlack);
    EXPECT_EQ(child.sounds().back(), revealed);
    EXPECT_FALSE(child.sees("Things/" + revealed));
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 8, kStepSlack);

    const List<std::string> found = answerAtOnce(child, 3);
    // Three found things make a review of 8 * 3 + 3 = 27 s before the replay button; the given-up
    // one takes no time in it.
    expectTryAgain(child, 27);
    for (const std::string& thing : found) {
        EXPECT_TRUE(child.sees(thing + " card"));
    }
    EXPECT_FALSE(child.sees(revealed + " card"));
    child.wait(3);
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

TEST(QuickSentenceSteps, AGappedSentenceIsWholeOnceTheThingShrinksIntoPlaceAndBothEndsAreReported) {
    Playtest child(kPark);
    child.tap("start");
    List<std::string> sentences;
    for (int i = 0; i < 4; ++i) {
        child.awaitTurn();
        const std::string thing = EventCheck::CurrentName;
        const std::string sentence = child.textOf("Prompt");
        // The gap stands in for the word itself, so the name of the thing must not be found
        // anywhere in the sentence while the question is open.
        EXPECT_EQ(sentence.find(thing), std::string::npos) << sentence;
        EXPECT_NE(sentence.find(" ...... "), std::string::npos) << sentence;
        child.wait(0.05F); // the deal
        // Noted before the tap, because the thing leaves its slot with the answer and the mark is
        // later compared with where it stood.
        const Vec3 slot = child.node("Things/" + thing).position();
        child.tap(thing);
        const float tapped = child.now();
        EXPECT_EQ(child.sounds().back(), thing + " alone");
        EXPECT_NEAR(untilSeen(child, thing + " place/Done"), 0.45F, kStepSlack);
        // Kept after the landing, because the review shows the whole sentence and the one with the
        // gap would never turn up there.
        sentences.push_back(child.textOf("Prompt"));
        EXPECT_NE(sentences.back().find(thing), std::string::npos)
            << "the sentence is whole once the thing is in place";
        child.wait(0.1F);
        EXPECT_NEAR(child.node("Mark").position().x, slot.x, 0.5F) << "a right answer draws the mark from its place";
        EXPECT_NEAR(child.node("Mark").position().y, slot.y, 0.5F);
        // The node stays shown and only its scale drops to zero, so visibility alone can't tell
        // that the thing has gone. The slower lesson hides it instead.
        EXPECT_TRUE(child.node("Things/" + thing).isShown());
        EXPECT_EQ(sizeOf(child, thing), 0);
        if (i < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, 3.75F, kStepSlack);
            EXPECT_EQ(sizeOf(child, thing), 0);
            // Growing back starts with the next question at 3.75 s and ends on a scale of exactly
            // 1 half a second later.
            child.until([&] { return sizeOf(child, thing) == 1; });
            EXPECT_NEAR(child.now() - tapped, 4.25F, kStepSlack);
        }
    }
    untilEnd(child);
    const float ended = child.now();
    EXPECT_EQ(child.textOf("replay"), "replay");
    child.until("Recap/Label " + sentences[3]);
    EXPECT_NEAR(child.now() - ended, 25, kStepSlack);
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 35, kStepSlack);
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    child.wait(3);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(QuickSentenceSteps, AGivenUpThingShrinksItselfAndNotTheNextQuestionsAndTheTryAgainIsReported) {
    Playtest child(kPark, {.seed = 5});
    child.tap("start");
    child.awaitTurn();
    const std::string revealed = EventCheck::CurrentName;
    child.tapOtherThan(revealed);
    child.wait(0.1F);
    // In the slower lesson the mark goes to the wrongly tapped thing; here a miss keeps it at its
    // own spot.
    EXPECT_TRUE(markIsAt(child, "MarkSpot")) << "a miss leaves the mark at its place";
    EXPECT_NEAR(child.awaitTurn(), 1.15F, kStepSlack);
    child.tapOtherThan(revealed);
    const float missed = child.now();
    EXPECT_NEAR(untilSeen(child, revealed + " place/Done"), 2.25F, kStepSlack);
    EXPECT_EQ(child.textOf("Prompt").find(" ...... "), std::string::npos);
    EXPECT_EQ(child.sounds().back(), revealed);
    // The place is filled at 2.25 s, but the thing itself is gone only at 3.25 s, half a second
    // before the next question.
    EXPECT_EQ(sizeOf(child, revealed), 1) << "it stays in sight a moment";
    child.until([&] { return sizeOf(child, revealed) == 0; });
    EXPECT_NEAR(child.now() - missed, 3.25F, kStepSlack);
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 3.75F, kStepSlack);
    const std::string next = EventCheck::CurrentName;
    // The shrinking happens some time after the reveal, so it must hold on to the given-up thing
    // and not act on whichever one is asked by then.
    EXPECT_EQ(sizeOf(child, next), 1) << "the next question's thing was left alone";
    EXPECT_FALSE(child.heard("yes")) << "giving up is silent";

    answerAtOnce(child, 3);
    expectTryAgain(child, 27);
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    child.wait(3);
    // The quick lesson tells the host after a run with a miss too, and exactly once; the slower
    // one tells it after neither.
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(QuickSentenceSteps, KeptInOrderTheThingsKeepTheirSlotsAndASentenceWithoutItsWordStaysWhole) {
    auto child = catAndFish("TickNoneRandom: true, IsReplace: true");
    const Vec3 fishSlot = child.node("Things/fish").position();
    child.tap("start");
    child.awaitTurn();
    // The order matters to every line after this, so the test stops at once if the cat is not
    // asked first.
    ASSERT_EQ(*EventCheck::CurrentName, "cat");
    // Only the word is replaced, and the gap brings its own space on each side. With the two
    // spaces of the sentence that makes a double space before and after the dots.
    EXPECT_EQ(child.textOf("Prompt"), "The  ......  is on the mat.");
    child.tap("cat");
    child.awaitTurn();
    ASSERT_EQ(*EventCheck::CurrentName, "fish");
    EXPECT_EQ(child.textOf("Prompt"), "It swims in a bowl.");
    // Compared with the slot noted before the start: two questions have been dealt since, and the
    // fish must not have moved.
    EXPECT_NEAR(child.node("Things/fish").position().x, fishSlot.x, 0.01F);
}

} // namespace
} // namespace lessons
