/*
 * Plays a lesson of three turns, each of which asks for a mood balloon and then for three things
 * that go into slots. The tests read the questions from the two bubbles and the progress from
 * lesson.current and lesson._countNext, and time the main steps from the last tap. startInOrder
 * fixes the order, so the moods can be named in advance; the things are read from the lesson as
 * they come. Layout, right answers, given-away answers and a refused scene are covered in turn.
 */
#include "lessons/starters2/Starters02_22/Starters02_22.h"

#include "lessons/Refusals.h"
#include "support/Playtest.h"
#include "support/Stage.h"

namespace lessons::starters0222 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamesst2_Starters0222";
constexpr float kFrames = 0.1F;
// In the order of the turns once ISNORANDOM is set, which is why the tests index it by turn.
constexpr const char* kMoods[] = {"sleepy", "happy", "sad"};

void startInOrder(Playtest& child) {
    // Set before the tap on start, so that it is in force when the lesson begins.
    child.find<Starters02_22>().ISNORANDOM = true;
    child.tap("start");
}

/// Reads "Find the cat." in the second bubble.
std::string thingAsked(const Playtest& child) {
    const std::string text = trimmed(child.textOf("Ask/Label"));
    // "Find the " is 9 characters and the full stop 1, so "Find the cat." with 13 gives substr(9,
    // 3), "cat". A text of 10 characters or fewer has no word and gives an empty string instead of
    // a wrapped length.
    return text.size() > 10 ? text.substr(9, text.size() - 10) : "";
}

float tap(Playtest& child, const std::string& name) {
    child.tap(name);
    return child.now();
}

std::string wrongThing(const std::string& right) {
    return right == "cat" ? "dog" : "cat";
}

TEST(Starters02_22, TheFriendStandsBelowTheSoundButtonsAndTheBubblesKeepApart) {
    Playtest child(kId);
    startInOrder(child);
    child.awaitTurn();
    const float scale = child.node("Speech").worldScale().x;
    // A mascot is about 260 tall at zoom 1, from its feet; the friend stands at zoom 0.6.
    const Node& friendNode = child.node("Friend");
    // 260 * 0.6 = 156 units above the feet, times the screen scale.
    const float friendTop = friendNode.position().y + 260 * 0.6F * scale;
    const float friendLeft = friendNode.position().x - 70 * scale;
    for (const char* button : {"Sounds/allon", "Sounds/bgon"}) {
        const auto [left, right, bottom, top] = screenBoxOf(child.node(button));
        // One of the two is enough: the friend's head below the button, or its left edge past the
        // button's right.
        EXPECT_TRUE(friendTop < bottom || friendLeft > right) << "the friend stands under " << button;
    }
    const auto speech = screenBoxOf(child.node("Speech"));
    const auto ask = screenBoxOf(child.node("Ask"));
    // screenBoxOf gives left, right, bottom, top, so this is the gap from the first bubble's right
    // edge to the second one's left.
    EXPECT_GT(ask[0] - speech[1], 10 * scale) << "the two bubbles touch";
    EXPECT_LT(ask[1], friendLeft) << "the second bubble covers the friend";
    // The balloons fly all over the sky: they, and a burst one, pass behind the bubbles, the friends and the clues.
    for (const char* other : {"Speaker", "Friend", "Speech", "Ask", "Face", "Gap"}) {
        // A lower sibling index is drawn earlier and so lies behind.
        EXPECT_LT(child.node("Sky").siblingIndex(), child.node(other).siblingIndex()) << "a balloon covers " << other;
    }
}

TEST(Starters02_22, EachTurnPopsTheWordAndFindsThreeThings) {
    Playtest child(kId);
    const auto& lesson = child.find<Starters02_22>();
    startInOrder(child);
    EXPECT_NEAR(child.until("sound I am sleepy."), 1.5, kFrames);
    std::vector<std::string> found;
    for (int turn = 0; turn < 3; ++turn) {
        const std::string mood = kMoods[turn];
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), "How do I feel?");
        EXPECT_TRUE(child.sees("Faces/" + mood));
        const float popped = tap(child, "Sky/" + mood);
        EXPECT_TRUE(child.heard("gun"));
        child.until([&] { return trimmed(child.textOf("Speech/Label")) == "I am " + mood + "."; });
        EXPECT_NEAR(child.now() - popped, 3, kFrames);
        // lesson.current holds the mood until the things begin and then the thing asked for, so
        // its change marks the end of the balloon part.
        child.until([&] { return lesson.current != mood; });
        EXPECT_NEAR(child.now() - popped, 8.5, kFrames);
        for (int thing = 0; thing < 3; ++thing) {
            // Copied because lesson.current moves on to the next thing while name is still needed.
            const std::string name = lesson.current;
            found.push_back(name);
            EXPECT_NEAR(child.awaitTurn(), 1.5, kFrames);
            EXPECT_EQ(thingAsked(child), name);
            const float tapped = tap(child, "Row/" + name);
            child.wait(2.05F);
            EXPECT_THAT(child.node("Row/" + name).localPosition(),
                        IsAt(child.node(concat("Slots/Slot", thing)).localPosition().x,
                             child.node(concat("Slots/Slot", thing)).localPosition().y));
            // The count reaches the next thing after 5 s; after a turn's third thing the next
            // question is awaited instead, 7 s from the tap. The last turn has no next question,
            // so the end page is awaited after the loop.
            if (thing < 2) {
                child.until([&] { return lesson._countNext == thing + 1; });
                EXPECT_NEAR(child.now() - tapped, 5, kFrames);
            } else if (turn < 2) {
                child.until([&] { return trimmed(child.textOf("Speech/Label")) == "How do I feel?"; });
                EXPECT_NEAR(child.now() - tapped, 7, kFrames);
            }
        }
        EXPECT_THAT(std::vector<std::string>(found.end() - 3, found.end()).back(),
                    testing::AnyOf("monkey", "snail", "spider"))
            << "the third thing of a turn is one of the last three";
    }
    child.until([&] { return child.sees("End"); });
    child.wait(3.5F);
    EXPECT_EQ(child.textOf("Board0/Title"), "sleepy");
    EXPECT_EQ(child.textOf("Board2/Title"), "sad");
    child.wait(60);
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_TRUE(child.hostCalls().empty()) << "this lesson never tells the host";
    EXPECT_THAT(child.warnings(), testing::IsEmpty()) << "every face is hidden by its own name";
}

TEST(Starters02_22, MissedBalloonsAndThingsAreGivenAwayAndTheTurnGoesOn) {
    Playtest child(kId);
    const auto& lesson = child.find<Starters02_22>();
    startInOrder(child);
    child.awaitTurn();
    tap(child, "Sky/happy");
    child.awaitTurn();
    // The second wrong balloon decides the turn: 0.75 + 3 + 3.5 = 7.25 s later the sentence is
    // shown anyway.
    const float failed = tap(child, "Sky/sad");
    child.until([&] { return trimmed(child.textOf("Speech/Label")) == "I am sleepy."; });
    EXPECT_NEAR(child.now() - failed, 0.75 + 3 + 3.5, kFrames) << "the word's sentence, after the failure";
    child.until([&] { return lesson.current != "sleepy"; });
    const std::string name = lesson.current;
    child.awaitTurn();
    tap(child, "Row/" + wrongThing(name));
    child.awaitTurn();
    const float missed = tap(child, "Row/" + wrongThing(name));
    child.wait(0.55F);
    EXPECT_THAT(child.node("Row/" + name).localPosition(),
                IsAt(child.node("Slots/Slot0").localPosition().x, child.node("Slots/Slot0").localPosition().y))
        << "the lesson puts the thing in its slot";
    child.until([&] { return lesson._countNext == 1; });
    // Half the 5 s that a thing found by the child takes.
    EXPECT_NEAR(child.now() - missed, 2.5, kFrames);

    // The rest goes right, but for the last thing of the second turn, which is given away too.
    const std::string givenAway = name;
    for (int turn = 0; turn < 3; ++turn) {
        if (turn > 0) {
            child.awaitTurn();
            tap(child, concat("Sky/", kMoods[turn]));
            child.until([&] { return lesson.current != kMoods[turn]; });
        }
        // In turn 0 the balloon and thing 0 are already settled, so it goes on with thing 1.
        for (int thing = turn == 0 ? 1 : 0; thing < 3; ++thing) {
            const std::string asked = lesson.current;
            child.awaitTurn();
            if (turn == 1 && thing == 2) {
                tap(child, "Row/" + wrongThing(asked));
                child.awaitTurn();
                const float failed = tap(child, "Row/" + wrongThing(asked));
                child.until([&] { return trimmed(child.textOf("Speech/Label")) == "How do I feel?"; });
                EXPECT_NEAR(child.now() - failed, 7, kFrames) << "the next turn, after a thing given away";
            } else {
                tap(child, "Row/" + asked);
                // Either change counts as the lesson having moved on from this thing.
                child.until([&] { return lesson.current != asked || lesson._countNext != thing; });
            }
        }
    }
    child.until([&] { return child.sees("End"); });
    child.wait(60);
    EXPECT_EQ(child.textOf("Board0/Title"), "sleepy") << "a failed balloon keeps its word on the board";
    EXPECT_TRUE(child.sees("Board0/" + givenAway)) << "a thing given away is on the board";
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_TRUE(child.hostCalls().empty());
}

TEST(Starters02_22, ASceneWithoutThePopupOrAPictureViewIsRefused) {
    // The scene text names the controller with empty settings and nothing else.
    expectNeedsPopupAndView("Starters02_22: {}");
}

} // namespace
} // namespace lessons::starters0222
