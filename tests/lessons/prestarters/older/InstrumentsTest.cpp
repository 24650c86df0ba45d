/*
 * Plays the six-instrument lesson, in which a name is given and its instrument must be tapped, and
 * follows it through the concerts to the closing. Here `_ilook` is true while the input is open,
 * and `currentCheck` holds the name asked. A turn is opened by `awaitOpen`, cleared for tapping by
 * `awaitStage`, and answered with the name from `wanted`. The tests collect those names in `order`
 * and pass them to `expectClosing`, which expects the players back in that order. Both fields are
 * static, so a separate test checks that a new launch resets them.
 */
#include "lessons/prestarters/older/pre19/pre19.h"

#include "support/Playtest.h"

namespace lessons::instruments {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr const char* kId = "gamespre_Pre19";
constexpr float kFrames = 0.1F;
const std::vector<std::string> kNames{"Drum", "Piano", "Guitar", "Trumpet", "Flute", "Violin"};

std::string instrument(std::string_view name) {
    return concat("Instruments/", name);
}

// Must be read while the turn is on, since the value belongs to the current turn; a new launch
// leaves it empty.
std::string wanted() {
    return *pre19::currentCheck;
}

// Picks the listed name that comes after `skip` others, leaving out `name`. The comparison stands
// first in the condition, so `skip` is not used up on `name` itself: for "Piano", 0 gives "Drum"
// and 1 gives "Guitar". A listed name has five others, so a `skip` of 5 finds nothing and gives an
// empty string.
std::string otherThan(std::string_view name, int skip = 0) {
    for (const std::string& each : kNames) {
        if (each != name && skip-- == 0) {
            return each;
        }
    }
    return {};
}

float awaitOpen(Playtest& child) {
    return child.until([] { return *pre19::_ilook; });
}

/// Taps start, and returns when the first turn opens.
float start(Playtest& child) {
    child.until([&] { return child.canTap("start"); });
    child.tap("start");
    return awaitOpen(child);
}

/// Waits for the curtain to leave the stage at the start of a turn.
void awaitStage(Playtest& child) {
    child.until([&] { return !child.sees("Curtain"); });
}

/// From the moment the instruments leave the stage: each name 1.5 s before its player grows in, in the order played,
/// then the closing clip, the replay button, and the host told once.
void expectClosing(Playtest& child, const std::vector<std::string>& order) {
    // The clock starts at the call, so callers must come here directly after seeing the
    // instruments leave.
    const float finished = child.now();
    EXPECT_FALSE(child.sees("Instruments"));
    for (int step = 0; step < 6; ++step) {
        child.until("sound " + order[step]);
        EXPECT_NEAR(child.now() - finished, 1.5 + 2 * step, kFrames);
        EXPECT_EQ(child.textOf("Name/Bubble/Label"), order[step]);
    }
    // The last name is heard at 11.5 s and the clip is due at 15, which leaves a wait of 3.5 s.
    EXPECT_NEAR(child.until("sound finale"), 15 - (1.5 + 2 * 5), kFrames);
    EXPECT_FALSE(child.sees("Name"));
    for (const std::string& name : kNames) {
        EXPECT_TRUE(child.sees(name + "Player"));
    }
    child.until([&] { return child.canTap("replay"); });
    EXPECT_NEAR(child.now() - finished, 20, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrames);
    // A second report would be a fault that shows up late, so ten more seconds pass before the
    // calls are compared.
    child.wait(10);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(pre19, EachRightTapPlaysAConcertAndThePlayersComeBackWithTheirNames) {
    Playtest child(kId);
    EXPECT_NEAR(start(child), 3, kFrames) << "the first turn 3 s after the start";
    EXPECT_FALSE(child.sees("start"));
    std::vector<std::string> order;
    const pre19& lesson = child.get<pre19>("Lesson");
    for (int turn = 0; turn < 6; ++turn) {
        const std::string name = wanted();
        order.push_back(name);
        EXPECT_EQ(child.textOf("Name/Bubble/Label"), name);
        EXPECT_TRUE(child.heard(name));
        // The popup lands 100 below one of the first four places.
        std::vector<Vec3> places;
        for (int place = 0; place < 4; ++place) {
            places.push_back(lesson.vectorPopup[place] - Vec3(0, 100, 0));
        }
        EXPECT_THAT(places, testing::Contains(child.node("Name").localPosition()));
        // The first two instruments only trade places with each other.
        EXPECT_THAT((std::vector<Vec3>{child.node(instrument("Drum")).localPosition(),
                                       child.node(instrument("Piano")).localPosition()}),
                    UnorderedElementsAreArray(lesson.musicalPositionOne));
        // The input may already be open while the curtain still covers the stage, so the open flag
        // alone is not enough to tap an instrument.
        awaitStage(child);
        child.tap(instrument(name));
        const float tapped = child.now();
        EXPECT_FALSE(*pre19::_ilook);
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_EQ(child.node("Mark").localPosition(), child.node(instrument(name)).localPosition() + Vec3(0, 50, 0));
        EXPECT_NEAR(child.until("sound " + name + " concert"), 5, kFrames);
        EXPECT_TRUE(child.sees(name + "Concert"));
        EXPECT_TRUE(child.sees("Notes"));
        EXPECT_FALSE(child.sees(instrument(name)));
        // The first five turns lead to a new one 12.5 s after the tap. After the sixth no input
        // opens, so the test watches for the instruments to leave instead.
        if (turn < 5) {
            awaitOpen(child);
            EXPECT_NEAR(child.now() - tapped, 12.5, kFrames);
        } else {
            child.until([&] { return !child.node("Instruments").isShown(); });
            EXPECT_NEAR(child.now() - tapped, 17.5, kFrames) << "5 s after the last concert";
        }
    }
    expectClosing(child, order);

    child.tap("replay");
    for (const std::string& name : kNames) {
        EXPECT_FALSE(child.sees(name + "Player"));
    }
    EXPECT_NEAR(awaitOpen(child), 3, kFrames) << "a new game in the same scene";
    // The launch is the one load counted; replay starts again without loading the scene.
    EXPECT_EQ(child.countOf("scene Pre19"), 1);
}

TEST(pre19, AWrongTapMarksTheInstrumentTheSecondBringsTheArrowAndTheMissesLeaveTheEndAsItIs) {
    Playtest child(kId);
    start(child);
    awaitStage(child);
    const std::string name = wanted();
    const std::string wrong = otherThan(name);
    child.tap(instrument(wrong));
    const float tapped = child.now();
    EXPECT_TRUE(child.heard("no"));
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(instrument(wrong)).localPosition() + Vec3(0, 50, 0));
    // The right instrument is tapped during the mark's 2.5 s and must be ignored, not saved for
    // when the input opens.
    child.tap(instrument(name));
    EXPECT_FALSE(child.heard("yes")) << "nothing is taken while the mark shows";
    awaitOpen(child);
    EXPECT_NEAR(child.now() - tapped, 2.5, kFrames);
    EXPECT_FALSE(child.sees("Arrow"));
    EXPECT_FALSE(child.heard("bell"));

    // A different wrong instrument from the first, so the arrow has to come from the turn's total
    // of misses and not from repeated taps on one instrument.
    child.tap(instrument(otherThan(name, 1)));
    awaitOpen(child);
    EXPECT_TRUE(child.sees("Arrow"));
    EXPECT_TRUE(child.heard("bell"));
    EXPECT_EQ(child.node("Arrow").localPosition(), child.node(instrument(name)).localPosition() + Vec3(20, 60, 0));
    // The third miss of this turn: the bell has now rung for the second and the third.
    child.tap(instrument(wrong));
    awaitOpen(child);
    EXPECT_EQ(child.countOf("sound bell"), 2) << "again at every later miss";
    child.tap(instrument(name));
    EXPECT_TRUE(child.heard("yes"));
    EXPECT_FALSE(child.sees("Arrow"));

    // Each later turn counts its misses afresh, and the misses change nothing of the end.
    std::vector<std::string> order{name};
    for (int turn = 1; turn < 6; ++turn) {
        awaitOpen(child);
        awaitStage(child);
        const std::string asked = wanted();
        order.push_back(asked);
        child.tap(instrument(otherThan(asked)));
        awaitOpen(child);
        EXPECT_FALSE(child.sees("Arrow")) << "a first miss brings no arrow";
        child.tap(instrument(asked));
        EXPECT_EQ(child.countOf("sound yes"), turn + 1);
        // The first turn had three misses and each later one has one, so after turn 1 the count is
        // 4 and after turn 5 it is 8.
        EXPECT_EQ(child.countOf("sound no"), turn + 3);
    }
    // One miss per turn stays below the two that ring the bell, so the count from the first turn
    // must not move.
    EXPECT_EQ(child.countOf("sound bell"), 2);
    child.until([&] { return !child.node("Instruments").isShown(); });
    expectClosing(child, order);
}

TEST(pre19, ALessonLeftWithItsInputOpenStartsTheNextClosed) {
    Playtest child(kId);
    start(child);
    // Launched while `_ilook` is true; without a reset the new lesson would take taps before its
    // first turn.
    child.launch(kId);
    EXPECT_FALSE(*pre19::_ilook);
    EXPECT_TRUE(pre19::currentCheck->empty());
}

TEST(pre19, TheHelpClosesTheCurtainAndThePopupPlacerStandsItAtAPlace) {
    Playtest child(kId);
    child.until([&] { return child.canTap("Help"); });
    child.tap("Help");
    EXPECT_TRUE(child.sees("HelpPopup"));
    EXPECT_FALSE(child.sees("start"));
    EXPECT_TRUE(child.heard("help"));
    // The curtain opens while the help is showing, and closing the popup must bring it back along
    // with the start button.
    child.until([&] { return !child.sees("Curtain"); });
    child.tap("Close");
    EXPECT_TRUE(child.sees("Curtain"));
    EXPECT_TRUE(child.canTap("start"));

    popup& placer = child.get<popup>("Name");
    placer.beginPosition();
    EXPECT_TRUE(child.sees("Name"));
    // Called directly, the placer uses the exact entries 1 to 3. In a turn the popup stands 100
    // lower and entry 0 may be used too.
    EXPECT_THAT((std::vector<Vec3>{placer.vectorPopup[1], placer.vectorPopup[2], placer.vectorPopup[3]}),
                testing::Contains(child.node("Name").localPosition()));
}

} // namespace
} // namespace lessons::instruments
