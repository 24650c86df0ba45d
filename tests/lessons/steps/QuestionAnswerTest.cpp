/*
 * Checks the lesson that asks where a thing is and shows the answer in a second bubble, either by
 * itself or together with the thing. The tests read the wanted thing from EventCheck::CurrentName
 * once a question is open, tap it or another one, and time the landing, the next question and the
 * end page. Two tests play the full lesson, with and without a miss, and expect no call to the
 * host in either; the last builds a lesson of two things in which the answer waits and one miss is
 * the limit.
 */
#include "StepPlay.h"
#include "core/events/ZQKEvent.h"

namespace lessons {
namespace {

using testing::IsEmpty;

constexpr const char* kAnimals = "gamemv1_Movers0110";
constexpr int kQuestions = 4;

/// Whether the middle of the node stands clear of the picture on a landed card, by most of a star's width.
bool keepsClearOf(const Node& node, const Node& card) {
    const Node& picture = card.child(1);
    constexpr float kClear = 26;
    // Dividing by the card's scale turns the distance into the card's own units, which are those
    // of the picture's size, so the check holds for a card that landed smaller.
    const Vec3 apart = (node.position() - picture.position()) / card.worldScale().x;
    const float reach = picture.size().x / 2 + kClear;
    // Being clear along one axis is enough. For a picture 100 wide the reach is 50 + 26 = 76, so a
    // node 80 to the side passes even at the same height. The width serves for both axes.
    return std::abs(apart.x) >= reach || std::abs(apart.y) >= reach;
}

// The answer bubble grows from nothing, so a scale just above zero already counts as the answer
// having begun.
bool hasAnswered(Playtest& child) {
    return child.node("Answerer").localScale().x > 0.05F;
}

TEST(QuestionAnswer, TheAnswerFollowsByItselfAndTheEndOnlyOffersAReplay) {
    Playtest child(kAnimals);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);

    float tapped = 0;
    for (int i = 0; i < kQuestions; ++i) {
        child.awaitTurn();
        // Copied while the question is open, because the shared name changes when the next
        // question comes, and the checks after the tap still need this one.
        const std::string thing = EventCheck::CurrentName;
        EXPECT_EQ(child.sounds().back(), thing + " question");
        EXPECT_EQ(child.textOf("Asker/Bubble/Label"), "Where is the " + thing + "?");
        EXPECT_FALSE(hasAnswered(child));
        EXPECT_NEAR(child.until([&] { return hasAnswered(child); }), 2.5F, 2 * kStepSlack);
        child.tap(thing);
        tapped = child.now();
        EXPECT_EQ(child.sounds().back(), thing + " answer") << "every tap reads the answer";
        EXPECT_NEAR(child.until("sound effect"), 2, kStepSlack);
        EXPECT_EQ(child.sounds().back(), thing + " answer");
        EXPECT_TRUE(child.sees(thing + " place/Shine/Star"));
        EXPECT_TRUE(keepsClearOf(child.node("Star"), child.node("Things/" + thing))) << "the star hides " << thing;
        EXPECT_TRUE(keepsClearOf(child.node("Mark/Right"), child.node("Things/" + thing)))
            << "the mark hides " << thing;
        // The thing stays 2 s on its place, and the next question opens 1 s after it has gone,
        // which makes 5 s from the tap.
        EXPECT_NEAR(child.until([&] { return !child.sees("Things/" + thing); }), 2, kStepSlack);
        if (i + 1 < kQuestions) {
            EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);
        }
    }
    untilEnd(child);
    // Counted from the last tap of the loop, which is why the variable is declared outside it. The
    // end page comes half a second later than another question would.
    EXPECT_NEAR(child.now() - tapped, 5.5F, kStepSlack);
    child.frames(2);
    EXPECT_TRUE(child.sees("replay"));
    EXPECT_EQ(child.textOf("replay"), "replay");
    // A long wait, because the crying figure and a call to the host must not turn up late either.
    child.wait(20);
    EXPECT_FALSE(child.sees("Crying"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(QuestionAnswer, TheSecondMissSendsTheThingThereAndTheEndSaysTryAgain) {
    Playtest child(kAnimals, {.seed = 2});
    child.tap("start");
    child.awaitTurn();
    const std::string thing = EventCheck::CurrentName;
    child.tapOtherThan(thing);
    EXPECT_EQ(child.sounds().back(), thing + " answer");
    EXPECT_NEAR(child.awaitTurn(), 3, kStepSlack);
    child.tapOtherThan(thing);
    // Counted after the second miss and before the thing lands, so a landing sound would show up
    // as one more.
    const int sweeps = child.countOf("sound effect");
    EXPECT_NEAR(child.until("sound yes"), 3, kStepSlack);
    EXPECT_NEAR(child.until("sound " + thing + " answer"), 2, kStepSlack);
    EXPECT_EQ(child.countOf("sound effect"), sweeps) << "a thing given away lands in silence";
    EXPECT_TRUE(child.sees(thing + " place/Shine/Star"));
    // The last part of 8 s from the second miss: 3 s to the cheer, 2 s to the landing and 3 s to
    // the next question, which is already open when the loop below starts.
    EXPECT_NEAR(child.awaitTurn(), 3, kStepSlack);

    for (int i = 1; i < kQuestions; ++i) {
        const std::string next = EventCheck::CurrentName;
        child.tap(next);
        child.until([&] { return ZQKEvent::Gamelock || hasEnded(child); });
    }
    untilEnd(child);
    child.frames(2);
    EXPECT_TRUE(child.sees("replay"));
    EXPECT_EQ(child.textOf("replay"), "TryAgain");
    child.wait(20);
    EXPECT_FALSE(child.sees("Crying"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
    child.tap("replay");
    EXPECT_NEAR(child.awaitTurn(), 1.5F, 2 * kStepSlack) << "a replay skips the intro";
}

TEST(QuestionAnswer, AWaitingAnswerComesWithTheThingAndOneMissCanBeTheLimit) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/question-answer
  controller: Movers01_10
  title: Where are the animals?
  waitsForAnswer: true
  settings: {FAILMAX: 1}
  questions:
    - {thing: cat, place: deciduous-tree, where: in the tree, at: [-100, 0]}
    - {thing: dog, place: house, where: next to the house, at: [100, 0]}
)");
    child.tap("start");
    child.awaitTurn();
    const std::string thing = EventCheck::CurrentName;
    // Longer than the 2.5 s after which the answer comes by itself in the full lesson, so a bubble
    // still closed here is really waiting.
    child.wait(4);
    EXPECT_FALSE(hasAnswered(child));
    child.tapOtherThan(thing);
    const float missed = child.now();
    child.until([&] { return hasAnswered(child); });
    // With the limit at one, this single miss takes the path of a second one: 3 s until the lesson
    // gives up, and 2 s for the thing to reach its place, where the answer appears.
    EXPECT_NEAR(child.now() - missed, 3 + 2, kStepSlack) << "the first miss gives it up";
}

} // namespace
} // namespace lessons
