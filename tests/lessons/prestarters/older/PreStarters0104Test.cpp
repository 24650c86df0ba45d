#include "lessons/prestarters/older/prestarts01_04/PreStarters0104.h"

#include "core/events/ZQKEvent.h"
#include "lessons/prestarters/older/prestarts01_04/companions.h"
#include "support/Stage.h"

namespace lessons::prestarts01_04 {
namespace {

constexpr const char* kId = "gamespre_PreStarters0104";
constexpr float kFrames = 0.1F;
constexpr int kKinds = 6;
constexpr float kTurnSeconds = 60;
/// The kinds as the target line and the board write them: in the plural, as the voice asks for them.
const std::vector<std::string> kKindNames = {"apples", "bananas", "oranges", "pears", "lemons", "strawberries"};

bool isOpen() {
    return ZQKEvent::Gamelock;
}

PreStarters0104& lesson(const Playtest& child) {
    return child.find<PreStarters0104>();
}

/// A fruit in sight, of the kind that the turn wants or of another: the one on top, which no other swims over.
Node& fruit(const Playtest& child, bool isWanted) {
    List<Ref<Node>> fruits = child.node("Water").children();
    std::reverse(fruits.begin(), fruits.end());
    for (const Ref<Node>& item : fruits) {
        const bool isOfKind = item->get<FlyClick>()->type == PreStarters0104::currentType;
        if (item->isVisible() && isOfKind == isWanted && child.canTap(*item)) {
            return *item;
        }
    }
    throw std::runtime_error("no such fruit in sight");
}

/// Starts the lesson and waits through the parade of the kinds for the first turn.
void startPlaying(Playtest& child) {
    child.tap("start");
    child.until("sound Strawberry", 40);
    child.until([&] { return child.sees("Target") && isOpen(); });
}

/// Catches one fruit of the wanted kind, and waits until the next may be caught or the turn has ended.
void catchOne(Playtest& child) {
    const int before = lesson(child).countFruit;
    Node& caught = fruit(child, true);
    child.tap(caught);
    EXPECT_FALSE(ZQKEvent::Gamelock) << "the input closes at the tap";
    EXPECT_NEAR(child.until("sound drop"), 0.5, kFrames) << "it lands in the car";
    EXPECT_TRUE(child.get<Particles>("Car/Burst").isPlaying()) << "with a burst";
    EXPECT_EQ(lesson(child).countFruit, before + 1);
    EXPECT_EQ(child.textOf("Done"), concat("Done:   ", before + 1));
    if (before + 1 < lesson(child).MAXFRUIT) {
        EXPECT_NEAR(child.until(isOpen), 1, kFrames);
        EXPECT_TRUE(caught.isVisible()) << "a caught fruit swims on";
    }
}

int kindOnTurn() {
    return PreStarters0104::currentType;
}

TEST(PreStarters0104, FiveCatchesWinEachTurnAndTheBoardScoresEachKindWithThreeStars) {
    Playtest child(kId);
    startPlaying(child);
    for (int turn = 0; turn < kKinds; ++turn) {
        const int kind = kindOnTurn();
        EXPECT_EQ(child.textOf("Target"), "Target:5 " + kKindNames[kind]);
        EXPECT_EQ(child.textOf("Done"), "Done:  0");
        EXPECT_TRUE(child.sees("pause"));
        if (turn == 0) {
            EXPECT_FALSE(child.get<Particles>("Car/Burst").isPlaying());
            // A miss leaves the clock running, and the input opens again half a second later.
            const std::string shown = child.textOf("Clock/Time");
            child.tap(fruit(child, false));
            EXPECT_FALSE(ZQKEvent::Gamelock);
            EXPECT_NEAR(child.until(isOpen), 0.5, kFrames);
            child.until([&] { return child.textOf("Clock/Time") != shown; }, 1.1F);
        }
        for (int caught = 0; caught < 5; ++caught) {
            catchOne(child);
        }
        EXPECT_FALSE(ZQKEvent::Gamelock);
        EXPECT_FALSE(child.sees("pause")) << "a won turn cannot be paused";
        if (turn == kKinds - 1) {
            break;
        }
        child.until([&] { return child.sees("TurnEnd"); }, 1.1F);
        EXPECT_EQ(child.textOf("TurnEnd/Panel/Alert"), "Congratulations!");
        child.until(concat("sound caught", kind));
        child.tap("next");
        EXPECT_FALSE(child.sees("TurnEnd"));
        EXPECT_NE(kindOnTurn(), kind);
        EXPECT_TRUE(ZQKEvent::Gamelock);
    }
    const float won = child.now();
    child.until([&] { return child.sees("Results"); });
    EXPECT_NEAR(child.now() - won, 1 + 2.5F, kFrames) << "the board comes 2.5 s after the last catch has landed";
    // Its lines fade in a second apart, in the order of the kinds.
    const float shown = child.now();
    for (int kind = 0; kind < kKinds; ++kind) {
        const auto& line = child.get<Label>(concat("Lines/Line", kind, "/Label"));
        child.until([&] { return line.color.a > 0; }, kKinds);
        EXPECT_NEAR(child.now() - shown, kind, kFrames);
    }
    for (int kind = 0; kind < kKinds; ++kind) {
        EXPECT_EQ(child.textOf(concat("Lines/Line", kind, "/Label")), kKindNames[kind] + ":    5/5");
    }
    for (int star = 0; star < 3; ++star) {
        EXPECT_TRUE(child.sees(concat("Star", star, "/Full")));
    }
    child.wait(10);
    EXPECT_EQ(child.hostCalls().size(), 1U);
    EXPECT_NEAR(child.timeOf("host"), won + 3.5F + 0.5F, kFrames);

    // Replay reloads the lesson half a second later, at its start screen.
    child.tap("replay");
    EXPECT_NEAR(child.until("scene PreStarters0104"), 0.5, kFrames);
    child.frames(2);
    EXPECT_TRUE(child.sees("StartScreen/start"));
    EXPECT_FALSE(child.sees("Results"));
}

TEST(PreStarters0104, TheClockEndsATurnAndEachKindKeepsItsOwnCatchesAfterTimeOuts) {
    Playtest child(kId);
    startPlaying(child);
    std::vector<int> caughtOf(kKinds, 0);
    for (int turn = 0; turn < kKinds; ++turn) {
        const int kind = kindOnTurn();
        const float began = child.now() - kFrames;
        const int catches = turn % 3; // none, one or two
        for (int caught = 0; caught < catches; ++caught) {
            catchOne(child);
        }
        caughtOf[kind] = catches;
        if (turn == 0) {
            EXPECT_EQ(child.textOf("Clock/Time"), "01:00");
            child.until("00: 59");
            child.until("00: 10");
            child.until("00:09");
        }
        if (turn == 1) {
            // A miss in the last second: its half second of waiting ends after the time is up.
            child.until("00:01", kTurnSeconds + 5);
            child.wait(0.7F);
            child.tap(fruit(child, false));
        }
        child.until(turn < kKinds - 1 ? "sound alarm" : "00:00", kTurnSeconds + 5);
        // A catch holds the clock until it has landed and a second more, then shows the same second again: between
        // 1.5 and 2.5 s more for each.
        EXPECT_NEAR(child.now() - began, kTurnSeconds + 2.0F * catches, 0.5F * catches + 2 * kFrames);
        EXPECT_EQ(child.textOf("Clock/Time"), "00:00");
        EXPECT_FALSE(ZQKEvent::Gamelock) << "nothing is caught once the time is up";
        if (turn == 1) {
            child.wait(0.6F);
            EXPECT_FALSE(ZQKEvent::Gamelock) << "nor once the late miss has been shown";
        }
        EXPECT_FALSE(child.sees("pause"));
        EXPECT_FALSE(child.sees("continue"));
        if (turn == kKinds - 1) {
            break;
        }
        EXPECT_EQ(child.textOf("TurnEnd/Panel/Alert"), "Time's up");
        child.tap("next");
        EXPECT_NE(kindOnTurn(), kind);
    }
    // The fruits stay in sight until the board comes, but none can be caught, and the clock never starts again.
    const float ended = child.now();
    child.tap(fruit(child, true));
    child.until([&] { return child.sees("Results"); });
    EXPECT_NEAR(child.now() - ended, 2.5F, 0.2F);
    int fullScores = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
        EXPECT_EQ(child.textOf(concat("Lines/Line", kind, "/Label")),
                  concat(kKindNames[kind], ":    ", caughtOf[kind], "/5"));
        fullScores += caughtOf[kind] == 5 ? 1 : 0;
    }
    EXPECT_EQ(fullScores, 0);
    for (int star = 0; star < 3; ++star) {
        EXPECT_FALSE(child.sees(concat("Star", star, "/Full")));
    }
    child.wait(kTurnSeconds + 10);
    EXPECT_EQ(child.countOf("sound applause"), 1);
    EXPECT_EQ(child.hostCalls().size(), 1U);
}

TEST(PreStarters0104, TheBoardLightsOneStarFromTwoFullScoresTwoFromFourAndThreeForSix) {
    const std::pair<int, int> starsFor[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}};
    for (const auto& [fullScores, stars] : starsFor) {
        Playtest child(kId);
        startPlaying(child);
        PreStarters0104& game = lesson(child);
        for (int kind = 0; kind < kKinds; ++kind) {
            game.IntScore[kind] = kind < fullScores ? 5 : 4;
        }
        game.finishGame();
        child.frames(2);
        for (int star = 0; star < 3; ++star) {
            EXPECT_EQ(child.sees(concat("Star", star, "/Full")), star < stars) << fullScores << " full scores";
        }
    }
}

TEST(PreStarters0104, TheClockPutsAZeroBeforeTheMinutesAndABlankBeforeTwoFiguresOfSeconds) {
    const std::pair<int, const char*> shown[] = {{75, "01: 15"}, {65, "01:05"},  {600, "010:00"}, {60, "01:00"},
                                                 {59, "00: 59"}, {10, "00: 10"}, {9, "00:09"}};
    for (const auto& [seconds, text] : shown) {
        EXPECT_EQ(ClockFruit::formatClock(seconds), text);
    }
}

TEST(PreStarters0104, PauseStopsTheClockAndACatchInFlightStillClosesTheInput) {
    Playtest child(kId);
    child.tap("help");
    EXPECT_TRUE(child.sees("HowToPlay"));
    child.until("sound help");
    child.tap("start");
    EXPECT_FALSE(child.sees("HowToPlay"));
    EXPECT_FALSE(child.sees("StartScreen/start"));
    // The fruits are in sight half a second before the first turn, and a tap then catches nothing.
    child.until([&] { return child.sees("Water/cuty0"); }, 40);
    EXPECT_EQ(child.textOf("Target"), "");
    child.tap(*child.node("Water").children().back());
    child.until([&] { return child.sees("Target") && isOpen(); });
    EXPECT_EQ(lesson(child).countFruit, 0);
    EXPECT_EQ(child.countOf("sound no") + child.countOf("sound drop"), 0);
    child.wait(2);
    child.tap(fruit(child, true));
    child.tap("pause");
    EXPECT_EQ(gameClock().timeScale(), 0);
    EXPECT_TRUE(child.sees("continue"));
    const std::string shown = child.textOf("Clock/Time");
    child.wait(5);
    EXPECT_EQ(child.textOf("Clock/Time"), shown);
    EXPECT_EQ(lesson(child).countFruit, 0) << "the fruit waits in the air";
    child.tap("continue");
    EXPECT_EQ(gameClock().timeScale(), 1);
    EXPECT_FALSE(ZQKEvent::Gamelock) << "the catch in flight keeps the input closed";
    child.until("sound drop");
    EXPECT_NEAR(child.until(isOpen), 1, kFrames);
    EXPECT_TRUE(child.sees("pause"));
}

/// Of the fruits in sight, how many have their middle under the body of a fruit drawn over them.
int hiddenFruits(const Playtest& child) {
    const List<Ref<Node>> fruits = child.node("Water").children();
    int hidden = 0;
    for (int under = 0; under < fruits.count(); ++under) {
        const auto [left, right, bottom, top] = screenBoxOf(*fruits[under]);
        const Vec2 middle{(left + right) / 2, (bottom + top) / 2};
        for (int over = under + 1; over < fruits.count(); ++over) {
            // A fruit's picture has a margin: its body is the middle three fifths of its box.
            const auto [overLeft, overRight, overBottom, overTop] = screenBoxOf(*fruits[over]);
            const float marginX = (overRight - overLeft) / 5;
            const float marginY = (overTop - overBottom) / 5;
            if (fruits[over]->isVisible() && middle.x > overLeft + marginX && middle.x < overRight - marginX &&
                middle.y > overBottom + marginY && middle.y < overTop - marginY) {
                ++hidden;
                break;
            }
        }
    }
    return hidden;
}

TEST(PreStarters0104, TheFruitsSwimUnderTheTopBarAndFewHideBehindOthers) {
    Playtest child(kId);
    startPlaying(child);
    const float barBottom = std::min(screenBoxOf(child.node("Target"))[2], screenBoxOf(child.node("Clock"))[2]);
    int hidden = 0;
    int seen = 0;
    for (int second = 0; second < 40; ++second) {
        child.wait(1);
        for (const Ref<Node>& each : child.node("Water").children()) {
            EXPECT_LT(screenBoxOf(*each)[3], barBottom) << each->name() << " swims into the top bar";
        }
        hidden += hiddenFruits(child);
        seen += child.node("Water").children().count();
    }
    // Fewer than one in six: 48 fruits at 0.34 over the spread that the shop had hid more than one in five.
    EXPECT_LT(hidden * 6, seen) << hidden << " of " << seen << " fruits in sight were behind another";
}

TEST(PreStarters0104, WithoutAParadeTheFirstTurnFollowsTheStartAtOnce) {
    auto child = Playtest::fixture(R"(
use: theme/fruit-catch
title: Fruit
show: false
seconds: 20
kinds: [{word: apple, picture: "emoji:red-apple"}, {word: pear, picture: "emoji:pear"}]
)");
    EXPECT_FALSE(child.sees("Parade"));
    child.tap("start");
    EXPECT_NEAR(child.until("text Canvas/Game/Target Target:5"), 0.5, kFrames);
    EXPECT_EQ(child.countOf("sound Apple"), 0);
    catchOne(child);
    child.until("sound alarm", 25);
    EXPECT_EQ(child.textOf("TurnEnd/Panel/Alert"), "Time's up");
}

} // namespace
} // namespace lessons::prestarts01_04
