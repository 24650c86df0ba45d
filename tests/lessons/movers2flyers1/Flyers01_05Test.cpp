/*
 * Plays a map lesson as a child would: wait for the instruction, tap the circle of the named
 * place, let the walker get there, pop the balloon with the place's word, and go on until the
 * walker is home. The route is partly random, so the helpers read the right answer from the
 * lesson's own _checkid, _Row and content. The order of calls matters: awaitInstruction gives the
 * input time to open, walkRightly then ends with the balloons out, and balloon needs them to be
 * shown. Delays are mostly measured from the moment of a tap.
 */
#include "lessons/movers2flyers1/Flyers01_05/Flyers01_05.h"

#include "core/events/ZQKEvent.h"
#include "core/relays/ItemClick.h"
#include "support/Playtest.h"
#include "support/Stage.h"

namespace lessons::flyers01_05 {
namespace {

constexpr const char* kId = "gamefl1_Flyers0105";
// Tolerance in seconds for the measured delays: an expected 1.5 passes from about 1.4 to 1.6.
constexpr float kFrames = 0.1F;
// Steps 0 to 8 visit a place and release balloons; step 9 is the way home and has none.
constexpr int kSteps = 10;
// Maps a place to the word on its right balloon. Lookups use at, which throws for an unlisted
// place, so a place added to the route needs an entry here.
const std::map<std::string, std::string> kWord = {{"school", "learn"}, {"hospital", "doctor"}, {"castle", "king"},
                                                  {"cafe", "drink"},   {"circus", "clown"},    {"park", "play"},
                                                  {"shop", "buy"}};

Flyers01_05& lesson(const Playtest& child) {
    return child.find<Flyers01_05>();
}

// An id is two digits, the step's column and then the row, so "42" is row 2 in the column of step
// 4. An unknown id throws, because there is no node that a reference could be bound to.
Node& circle(const Playtest& child, std::string_view id) {
    for (const Ref<Node>& item : child.node("Map").children()) {
        if (item->get<ItemClick>()->id == id) {
            return *item;
        }
    }
    throw std::runtime_error(concat("no circle ", id));
}

/// A circle in another column, which is always wrong.
Node& wrongCircle(const Playtest& child) {
    const std::string& right = lesson(child)._checkid;
    for (const Ref<Node>& item : child.node("Map").children()) {
        // Only the column digit is compared. With "31" as the right id, "30" is passed over as
        // well, and a circle such as "00" is returned.
        if (item->get<ItemClick>()->id[0] != right[0]) {
            return *item;
        }
    }
    throw std::runtime_error("no other column");
}

Node& balloon(const Playtest& child, bool isRight) {
    const std::string& word = kWord.at(lesson(child).content);
    for (const Ref<Node>& item : child.node("Balloons").children()) {
        // Comparing the match with isRight lets one loop serve both cases. Hidden balloons are
        // skipped, so after a wrong one has burst the next call with false finds a different one.
        if (item->isShown() && (item->child(0).get<Label>()->text() == word) == isRight) {
            return *item;
        }
    }
    throw std::runtime_error("no such balloon");
}

int shownBalloons(const Playtest& child) {
    int shown = 0;
    for (const Ref<Node>& item : child.node("Balloons").children()) {
        shown += item->isShown() && item->name() == "choinBall" ? 1 : 0;
    }
    return shown;
}

/// Waits for the next instruction and the opening of the input after it.
void awaitInstruction(Playtest& child, const std::string& before = "") {
    // Any text other than before counts as the instruction. Pass the word just popped when it may
    // still come into the bubble, or that word would end the wait too early.
    child.until([&] {
        const std::string text = trimmed(child.textOf("Speech/Label"));
        return !text.empty() && text != before;
    });
    // The same 3 s that the full route test spends as 1.2 s up to the spoken instruction and 1.8 s
    // after it.
    child.wait(3);
}

/// Taps the right circle of the step and checks the walk, the rows and the balloons' release.
void walkRightly(Playtest& child, int step) {
    // The row and the id are copied before the tap, since the lesson moves both on as the route
    // proceeds while the checks below still need the old values.
    const int row = lesson(child)._Row;
    const std::string id = lesson(child)._checkid;
    // A fatal failure leaves just this helper, not the test, so callers check HasFatalFailure
    // before they go on.
    ASSERT_EQ(id.size(), 2U);
    EXPECT_EQ(id[0] - '0', step);
    const int next = id[1] - '0';
    // On steps 4, 6 and 8 the row stays or drops by one: from row 2 the next id ends in 2 or 1. On
    // the other steps between 1 and 8 it stays or rises by one. Steps 0 and 9 are not checked
    // here.
    if (step == 4 || step == 6 || step == 8) {
        EXPECT_TRUE(next == row || next == row - 1 || (row == 0 && next == 0)) << "never grows, never below 0";
    } else if (step > 0 && step < 9) {
        EXPECT_TRUE(next == row || next == row + 1) << "never shrinks";
    }
    if (step < 9) {
        EXPECT_TRUE(trimmed(child.textOf("Speech/Label")).ends_with(lesson(child).content + "."));
        EXPECT_FALSE(lesson(child).content.empty()) << "every instruction names a place";
    } else {
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), "Go home!");
    }
    Node& target = circle(child, id);
    child.tap(target);
    const float tapped = child.now();
    EXPECT_NEAR(child.until("sound yes"), 0, kFrames);
    // Outlasts the walk. At step 9 nothing is awaited after this, so callers get the moment of the
    // tap back by subtracting 1.1 s from now.
    child.wait(1.1F);
    EXPECT_NEAR(distance(child.node("Walker").position(), target.position()), 0, 1) << "the walker is there";
    if (step < 9) {
        child.until([&] { return shownBalloons(child) == 7; });
        EXPECT_NEAR(child.now() - tapped, 3, kFrames) << "the balloons come 3 s after the circle";
        // True means that the input is open, despite the name, so a caller may tap a balloon
        // straight away.
        EXPECT_TRUE(ZQKEvent::Gamelock);
    }
}

TEST(Flyers01_05, TheWalkerFollowsTheRouteAndGoesHomeOnceAndTheHostIsToldOnce) {
    Playtest child(kId);
    child.tap("start");
    for (const Ref<Image>& part : child.node("Walker").findAllBelow<Image>()) {
        EXPECT_GT(screenBoxOf(part->node())[0], screenBoxOf(child.node("Canvas"))[0]) << "the walker is cut";
    }
    EXPECT_NEAR(child.until([&] { return !trimmed(child.textOf("Speech/Label")).empty(); }), 1.5, kFrames);
    for (int step = 0; step < kSteps; ++step) {
        if (step < 9) {
            EXPECT_NEAR(child.until("sound " + trimmed(child.textOf("Speech/Label"))), 1.2, kFrames);
        }
        // The home step skipped the wait for its sound above, so it waits the whole 3 s here
        // instead of the remaining 1.8 s.
        child.wait(step < 9 ? 1.8F : 3);
        EXPECT_TRUE(ZQKEvent::Gamelock);
        walkRightly(child, step);
        if (HasFatalFailure()) {
            return;
        }
        if (step == 9) {
            break;
        }
        // Copied before the tap, because the last wait below runs until the next step, when
        // content names another place.
        const std::string word = kWord.at(lesson(child).content);
        child.tap(balloon(child, true));
        const float popped = child.now();
        EXPECT_EQ(shownBalloons(child), 0);
        child.until([&] { return trimmed(child.textOf("Speech/Label")) == word; });
        EXPECT_NEAR(child.now() - popped, 1, kFrames) << "the word lands in the bubble";
        EXPECT_NEAR(child.until("sound " + word), 1.2, kFrames);
        child.until([&] { return trimmed(child.textOf("Speech/Label")) != word; });
        EXPECT_NEAR(child.now() - popped, 8.5, kFrames) << "the next instruction";
    }
    // The tap on the home circle, found by taking off the 1.1 s that walkRightly waited after it.
    const float home = child.now() - 1.1F;
    // Taps after the right home circle change nothing, though the input opens again.
    child.awaitTurn();
    EXPECT_NEAR(child.now() - home, 3, kFrames);
    // Both circles lie outside column 9. Were either tap judged, a "no" would be counted at the
    // end of the test or the end page would miss its 8.5 s.
    child.tap(wrongCircle(child));
    child.tap(circle(child, "00"));
    child.until([&] { return child.sees("End"); });
    EXPECT_NEAR(child.now() - home, 8.5, kFrames);
    // The end page opens over the map, below the last instruction's bubble.
    EXPECT_TRUE(child.sees("Speech"));
    for (const char* part : {"End/Ribbon", "End/Panel"}) {
        EXPECT_FALSE(overlapOnScreen(child.node(part), child.node("Speech"))) << part;
    }
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrames);
    EXPECT_TRUE(child.heard("win"));
    // Leaves time for a second report, which would break the exact match of the host calls.
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_EQ(child.countOf("sound no"), 0);
}

TEST(Flyers01_05, AWrongCircleSendsTheWalkerHomeAndTheRouteStartsAgain) {
    Playtest child(kId);
    child.tap("start");
    awaitInstruction(child);
    walkRightly(child, 0);
    const std::string word = kWord.at(lesson(child).content);
    child.tap(balloon(child, true));
    awaitInstruction(child, word);
    EXPECT_EQ(lesson(child)._checkid[0], '1');
    // The walker's spot after step 0, on the first place's circle, not the start of the route. The
    // last check therefore passes once the walker has left it.
    const Vec3 home = child.node("Walker").position();
    child.tap(wrongCircle(child));
    EXPECT_TRUE(child.heard("no"));
    EXPECT_EQ(lesson(child)._Row, 0);
    const float tapped = child.now();
    child.until([&] { return lesson(child)._checkid[0] == '0'; });
    // The 2.5 s are the 1 s walk back plus the 1.5 s that also pass between the start of the game
    // and its first instruction.
    EXPECT_NEAR(child.now() - tapped, 2.5, kFrames) << "home in 1 s, then the first step";
    EXPECT_NE(child.node("Walker").position(), home) << "it walked back to its start";
}

/// Walks the whole route from step 0 rightly, popping each place's word, up to the home step's instruction.
void walkToHome(Playtest& child) {
    for (int step = 0; step < 9; ++step) {
        awaitInstruction(child);
        walkRightly(child, step);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
        child.tap(balloon(child, true));
        // Waits on _checkid rather than on the bubble, which shows the popped word for a while.
        // awaitInstruction without an argument would take that word for the next instruction.
        child.until([&] { return lesson(child)._checkid[0] - '0' == step + 1; });
    }
    child.awaitTurn();
}

TEST(Flyers01_05, OnTheWrongRoadAMissedStepAndWrongCirclesStillEndAtHomeWithOneReport) {
    Playtest child(kId);
    child.tap("start");
    awaitInstruction(child);
    walkRightly(child, 0);
    child.tap(balloon(child, false));
    child.awaitTurn();
    // The second wrong balloon reaches the limit, so the route goes on to step 1 although the word
    // of step 0 was never popped.
    child.tap(balloon(child, false));
    const float missed = child.now();
    child.until([&] { return lesson(child)._checkid[0] == '1'; });
    EXPECT_NEAR(child.now() - missed, 1.25 + 3, kFrames) << "the fail limit moves on";
    awaitInstruction(child);
    child.tap(wrongCircle(child));
    child.until([&] { return lesson(child)._checkid[0] == '0'; });
    walkToHome(child);
    // walkToHome returns early on a fatal failure, and this stops the test as well.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(trimmed(child.textOf("Speech/Label")), "Go home!");
    // Even at the home step a wrong circle sends the walker back to the start of the route.
    child.tap(wrongCircle(child));
    const float tapped = child.now();
    EXPECT_EQ(lesson(child)._Row, 0);
    child.until([&] { return lesson(child)._checkid[0] == '0'; });
    EXPECT_NEAR(child.now() - tapped, 2.5, kFrames);
    EXPECT_FALSE(child.sees("End"));
    walkToHome(child);
    ASSERT_FALSE(HasFatalFailure());
    walkRightly(child, 9);
    const float home = child.now() - 1.1F;
    child.until([&] { return child.sees("End"); });
    EXPECT_NEAR(child.now() - home, 8.5, kFrames);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrames);
    child.wait(20);
    // The balloons' "no" meets the "gun" of their burst on the same channel; the circles' "no" is heard.
    EXPECT_EQ(child.countOf("sound no"), 2) << "the two wrong circles";
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
}

TEST(Flyers01_05, WrongBalloonsUpToTheLimitEndTheStep) {
    Playtest child(kId);
    child.tap("start");
    awaitInstruction(child);
    walkRightly(child, 0);
    // Kept as a reference so that the same balloon can be checked after it has burst.
    Node& first = balloon(child, false);
    child.tap(first);
    EXPECT_FALSE(ZQKEvent::Gamelock);
    EXPECT_TRUE(child.sees("Mark/Wrong"));
    EXPECT_NEAR(child.awaitTurn(), 1.25, kFrames);
    EXPECT_FALSE(first.isShown());
    // One of the seven is gone and the other six stay for the second try.
    EXPECT_EQ(shownBalloons(child), 6);
    child.tap(balloon(child, false));
    const float missed = child.now();
    child.until([&] { return lesson(child)._checkid[0] == '1'; });
    EXPECT_NEAR(child.now() - missed, 1.25 + 3, kFrames) << "the limit moves on to the next step";
    EXPECT_EQ(shownBalloons(child), 0);
}

// Calls checkIdCurrent directly, without starting the game, on rows and counts set by hand, so
// bounds that a random route may not reach are covered too.
TEST(Flyers01_05, TheNextCircleIsBesideTheWalkerAndNeverAboveTheFirstRow) {
    Playtest child(kId);
    Flyers01_05& map = lesson(child);
    for (const int step : {4, 6, 8}) {
        map.countNumber[step] = 0;
        map._Row = 0;
        // The result may be drawn at random, so it is asked for eight times; a single draw could
        // be right by chance.
        for (int draw = 0; draw < 8; ++draw) {
            EXPECT_EQ(map.checkIdCurrent(step), concat(step, 0)) << "a walker on row 0 stays there";
        }
        // With the count and the row both at 2, step 4 must give "41": the walker has to turn
        // back.
        map.countNumber[step] = 2;
        map._Row = 2;
        EXPECT_EQ(map.checkIdCurrent(step), concat(step, 1)) << "the bound turns it back";
    }
    map._Row = 1;
    for (int draw = 0; draw < 8; ++draw) {
        const std::string id = map.checkIdCurrent(5);
        EXPECT_TRUE(id == "51" || id == "52") << id;
    }
    // The home circle depends on the last row, and rows 1 and 2 share "91". Row 4 has no home and
    // gives an empty id.
    const List<std::pair<int, std::string>> homes = {{0, "90"}, {1, "91"}, {2, "91"}, {3, "92"}, {4, ""}};
    for (const auto& [row, home] : homes) {
        map._Row = row;
        EXPECT_EQ(map.checkIdCurrent(9), home) << row;
    }
    EXPECT_EQ(map.checkIdCurrent(10), "");
    EXPECT_EQ(map.findById("00"), "school");
    EXPECT_EQ(map.findById("99"), "");
}

TEST(Flyers01_05, ATapBeforeTheFirstInstructionRestartsOneRouteOnly) {
    Playtest child(kId);
    child.tap("start");
    EXPECT_TRUE(ZQKEvent::Gamelock) << "open from the start";
    // Even the circle "00" counts as a wrong tap before the first instruction, so the walker is
    // sent home first.
    child.tap(circle(child, "00"));
    const float tapped = child.now();
    child.until([&] { return !trimmed(child.textOf("Speech/Label")).empty(); });
    EXPECT_NEAR(child.now() - tapped, 2.5, kFrames) << "home, then the first step";
    // Were the interrupted start still running beside the new one, its instruction would be heard
    // within these 10 s and the count would be 2.
    child.wait(10);
    int instructions = 0;
    for (const std::string& sound : child.sounds()) {
        instructions += sound.starts_with("Walk to") || sound.starts_with("Go to") ? 1 : 0;
    }
    EXPECT_EQ(instructions, 1) << "one chain of steps";
}

} // namespace
} // namespace lessons::flyers01_05
