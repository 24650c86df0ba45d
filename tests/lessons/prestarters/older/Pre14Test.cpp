/*
 * Plays the farm lesson, in which a mascot names an animal and the child taps it, and checks right
 * answers, misses, decoys and the closing roll call. `ilock` is true while the input is closed and
 * stays so for the first second of a turn, so the tests tell "the animal is named" (`asked`) apart
 * from "a tap is taken" (`awaitOpen`). The ids gathered from `asked` during play give the order
 * the roll call must repeat. The lock is static, and the last test checks that an open one does
 * not pass into the next launch.
 */
#include "lessons/prestarters/older/pre14/Pre14.h"

#include "engine/animation/Animator.h"
#include "support/Playtest.h"

namespace lessons::pre14 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamespre_Pre14";
constexpr float kFrames = 0.1F;
// The ids name the nodes, and an animal's index here is also its index in the lesson's
// `vectorScaleFinishs` and `vectors`, so the order must not change.
const std::vector<std::string> kIds{"dog", "cat", "brid", "mouse", "cow", "duck", "chicken", "frog", "fish", "pig"};

// "brid" is the one id that differs from its word: the popup and the animal's own sound use
// "bird", while the node, the picture and the prompt's clip go by the id.
std::string wordOf(const std::string& id) {
    return id == "brid" ? "bird" : id;
}

/// Taps start once the start page is up; returns when the first turn has begun.
void start(Playtest& child) {
    child.until([&] { return child.canTap("start"); });
    child.tap("start");
}

/// The animal asked now, by the popup.
std::string asked(const Playtest& child) {
    // Compares the whole popup text, so "A bird" gives "brid". Text that names no animal gives an
    // empty string, which the tests take to mean that no turn has been announced yet.
    const std::string text = child.textOf("Speech/Label");
    for (const std::string& id : kIds) {
        if (text == "A " + wordOf(id)) {
            return id;
        }
    }
    return {};
}

float awaitOpen(Playtest& child) {
    return child.until([] { return !*Pre14::ilock; });
}

std::string markState(const Playtest& child) {
    return child.get<Animator>("Mark").state();
}

TEST(Pre14, EachRightTapShowsTheAnimalAndTheRollCallFollowsTheOrderAsked) {
    Playtest child(kId);
    const float launched = child.now();
    child.until([&] { return child.canTap("start"); });
    EXPECT_NEAR(child.now() - launched, 1, kFrames) << "the start page comes a second after the lesson";
    start(child);
    std::vector<std::string> order;
    for (int turn = 0; turn < 10; ++turn) {
        EXPECT_NEAR(awaitOpen(child), 1, kFrames) << "the mascot names it, and the input opens a second in";
        const std::string id = asked(child);
        ASSERT_FALSE(id.empty()) << child.textOf("Speech/Label");
        EXPECT_TRUE(child.heard(id)) << "the prompt's clip";
        // Ten turns without a repeat over ten ids also mean that each animal is asked once.
        EXPECT_EQ(std::ranges::count(order, id), 0) << "no animal is asked twice";
        order.push_back(id);
        EXPECT_EQ(child.node("Speech").localScale().x, 0.7F);
        EXPECT_FALSE(child.sees("Arrow"));

        child.tap(id);
        const float tapped = child.now();
        EXPECT_TRUE(*Pre14::ilock) << "an accepted tap closes the input";
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_EQ(markState(child), "check");
        child.until([&] { return child.sees(id + "Picture"); });
        EXPECT_NEAR(child.now() - tapped, 1.25, kFrames);
        EXPECT_FALSE(child.sees("Farm")) << "the animal's picture replaces the farm";
        EXPECT_TRUE(child.heard(wordOf(id) + " sound"));
        // The picture shows from 1.25 to 2.5 s after the tap, and then the farm returns. The last
        // turn leads to the roll call instead, so its loop stops when the picture appears.
        if (turn < 9) {
            child.until([&] { return !child.sees(id + "Picture"); });
            EXPECT_NEAR(child.now() - tapped, 2.5, kFrames);
            EXPECT_TRUE(child.sees("Farm"));
        }
    }
    // The loop's own tap time is out of scope here; the last pass ended 1.25 s after its tap, so
    // subtracting that recovers the moment.
    const float lastTap = child.now() - 1.25F;
    // The roll call: every animal shrinks away, and each comes back with its name in the order it was asked.
    child.until([&] { return child.node("dog").localScale().x == 0; });
    EXPECT_NEAR(child.now() - lastTap, 3.75, kFrames);
    const float finished = child.now();
    for (int step = 0; step < 10; ++step) {
        child.until("sound " + order[step]);
        // Names come 2 s apart from the first second: step 0 at 1 s, step 9 at 19 s, five seconds
        // before the replay button.
        EXPECT_NEAR(child.now() - finished, 1 + 2 * step, kFrames) << "step " << step;
        EXPECT_EQ(asked(child), order[step]);
        EXPECT_EQ(child.get<Animator>("Mascot").state(), "speak");
    }
    child.until([&] { return child.canTap("replay"); });
    EXPECT_NEAR(child.now() - finished, 24, kFrames);
    EXPECT_EQ(child.node("Speech").localScale().x, 0);
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(child.node(kIds[index]).localScale(), child.get<Pre14>("Lesson").vectorScaleFinishs[index])
            << kIds[index] << " is back at its size";
    }
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    child.tap("replay");
    // Unlike a new turn, replay leads back to the start page, so start has to be tapped again
    // before an animal is asked.
    child.until([&] { return child.canTap("start"); });
    EXPECT_FALSE(child.sees("Game")) << "the scene is new, on its start page";
    EXPECT_TRUE(*Pre14::ilock);
    start(child);
    awaitOpen(child);
    EXPECT_FALSE(asked(child).empty());
}

TEST(Pre14, MissesBringTheArrowAtEveryThirdAndTheTurnWaitsForTheRightAnimal) {
    Playtest child(kId);
    start(child);
    // Waits for the name and not for the input, so that the tap below falls in the second when the
    // lock still holds.
    child.until([&] { return !asked(child).empty(); });
    const std::string id = asked(child);
    child.tap(id);
    EXPECT_FALSE(child.heard("yes")) << "a tap in the turn's first second is not taken";
    awaitOpen(child);

    for (int miss = 1; miss <= 6; ++miss) {
        // Even misses tap the decoy and odd ones a real animal, "cow" when "pig" is the one asked,
        // so a tap here is never right by accident.
        const std::string wrong = miss % 2 == 0 ? "Parrot" : (id == "pig" ? "cow" : "pig");
        child.tap(wrong);
        const float tapped = child.now();
        EXPECT_TRUE(*Pre14::ilock);
        EXPECT_EQ(markState(child), "checkFail");
        EXPECT_EQ(child.countOf("sound no"), miss);
        EXPECT_EQ(child.get<Animator>("Mascot").state(), "sad");
        // While the mascot is sad, nothing is taken.
        child.tap(id);
        EXPECT_EQ(child.countOf("sound yes"), 0);
        // The mascot recovers halfway, at 1.25 s, but the input opens at 2.5 s; the two must not
        // be taken for one moment.
        child.until([&] { return child.get<Animator>("Mascot").state() == "none"; });
        EXPECT_NEAR(child.now() - tapped, 1.25, kFrames);
        EXPECT_EQ(child.sees("Arrow"), miss >= 3) << "after miss " << miss;
        awaitOpen(child);
        EXPECT_NEAR(child.now() - tapped, 2.5, kFrames);
    }
    EXPECT_EQ(child.node("Arrow").localPosition(),
              child.get<Pre14>("Lesson").vectors[std::ranges::find(kIds, id) - kIds.begin()]);
    EXPECT_EQ(child.node("Arrow").localRotation().z, id == "brid" ? 180 : 0) << "upside down only for the bird";

    child.tap(id);
    EXPECT_TRUE(child.heard("yes"));
    // The old name can stay in the popup for a while, and a blank popup would also differ from
    // `id`, so both cases are ruled out before the next turn is taken to have begun.
    child.until([&] { return asked(child) != id && !asked(child).empty(); });
    EXPECT_FALSE(child.sees("Arrow")) << "the next turn hides it";
}

TEST(Pre14, TheDecoysGrowUnderThePointerWithoutASound) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    child.moveTo("Parrot", 0);
    child.wait(0.6F);
    EXPECT_NEAR(child.node("Parrot").localScale().x, 1.05F, 0.01F);
    // Looks for the ending of the animal clips, as in "pig sound", so other sounds heard so far do
    // not matter.
    EXPECT_THAT(child.sounds(), testing::Not(testing::Contains(testing::HasSubstr(" sound"))));
    // The pig serves as the contrast: the same movement over a real animal does play its clip,
    // which shows that the silence above belongs to the decoy.
    child.moveTo("pig", 0);
    child.wait(0.6F);
    EXPECT_NEAR(child.node("Parrot").localScale().x, 1, 0.01F) << "it shrinks as the pointer leaves";
    EXPECT_TRUE(child.heard("pig sound"));
}

TEST(Pre14, ALessonLeftWithItsInputOpenHandsNoOpenInputToTheNext) {
    Playtest child(kId);
    start(child);
    awaitOpen(child);
    child.launch(kId);
    EXPECT_TRUE(*Pre14::ilock);
    start(child);
    // The comma expression first waits until an animal is named and then reads it, so the tap
    // comes before the new turn's input opens.
    const std::string id = (child.until([&] { return !asked(child).empty(); }), asked(child));
    child.tap(id);
    EXPECT_FALSE(child.heard("yes")) << "the new turn has not opened yet";
}

} // namespace
} // namespace lessons::pre14
