/*
 * Checks that a lesson leaves no trace of itself, whether the child goes back to the idle scene or
 * straight on to another lesson. Both tests first visit() a sample and leave it at some moment.
 * The first then watches the idle scene for lines, events, nodes, time scale and open bundles that
 * should not be there. The second plays the beginning of a next lesson and compares it with the
 * same beginning in a fresh child.
 */
#include "engine/World.h"
#include "engine/assets/Assets.h"
#include "platform/Services.h"
#include "playtest/Masher.h"
#include "playtest/Sight.h"
#include "samples/EverySample.h"
#include "support/EventLog.h"

#include <random>

namespace lessons {
namespace {

using playtest::Masher;
using testing::IsEmpty;

constexpr int kFramesOfALaunch = 24;
constexpr float kLongestVisitSeconds = 60;

// Taps the first match only, and does nothing in a lesson without such a button, which is then
// left in play.
void pressOwnPauseButton(Playtest& child) {
    for (const playtest::Aim& aim : playtest::Sight().tappables()) {
        if (lowerCase(aim.node->name()).find("pause") != std::string::npos) {
            child.tap(aim.point);
            return;
        }
    }
}

enum class Moment { WhileLoading, InPlay, OnItsOwnPause };

/// Replay and the sound switches are left alone, since lessons are meant to remember those.
void visit(Playtest& child, const project::Sample& sample, Moment moment, std::mt19937_64& dice) {
    // Unlike launch(), call() does not wait for the lesson's scene, so the visit can end 0 to 23
    // frames into the loading.
    if (moment == Moment::WhileLoading) {
        child.call(sample.operation, sample.id);
        child.frames(static_cast<int>(dice() % kFramesOfALaunch));
        return;
    }
    launch(child, sample);
    Masher masher(child, dice());
    masher.usesControls = false;
    masher.play(toSeconds(static_cast<Ticks>(dice() % toTicks(kLongestVisitSeconds))));
    if (moment == Moment::OnItsOwnPause) {
        pressOwnPauseButton(child);
    }
}

/// Launches a lesson as if for the first time, and gives the trace of its first seconds from its own scene on.
Trace playBeginning(Playtest& child, const project::Sample& sample) {
    constexpr float kSeconds = 15;
    // Saved files would let the lesson before, or an earlier visit to this one, change how it
    // begins.
    for (const std::string& file : child.services().storage->list()) {
        child.services().storage->remove(file);
    }
    const std::size_t calledAt = child.lines().size();
    launch(child, sample);
    // launch() returns once the lesson's own scene has started, so the last scene line in the
    // trace is that one.
    std::size_t sceneLine = child.lines().size() - 1;
    while (child.lines()[sceneLine].kind != "scene") {
        --sceneLine;
    }
    Trace trace;
    for (std::size_t line = calledAt; line < sceneLine; ++line) {
        // A clip that the lesson left behind was waiting for its channel: the record of its going is not the next's.
        const std::string& kind = child.lines()[line].kind;
        if (kind != "scene" && kind != "text" && kind != "dropped") {
            // Put at frame 0 whatever their time, so that a launch may take longer in one run than
            // in the other, while what was logged and in which order still counts.
            trace.push_back({0, "while loading: " + child.lines()[line].event()});
        }
    }
    // The same seed each time, so that both runs are mashed alike and a difference comes from the
    // lesson.
    Masher masher(child, 1);
    masher.usesControls = false;
    masher.play(kSeconds);
    std::ranges::copy(traceFrom(child, sceneLine), std::back_inserter(trace));
    return trace;
}

std::vector<std::string> allNodes() {
    std::vector<std::string> paths;
    for (Scene* scene : scenes().all()) {
        for (const Ref<Node>& node : scene->root().descendants(Search::All)) {
            paths.push_back(node->path());
        }
    }
    return paths;
}

TEST_P(Sample, LeavesNothingBehindInTheIdleScene) {
    constexpr float kWatchedSeconds = 15;
    std::mt19937_64 dice(numberOf(GetParam()));
    Playtest child;
    child.call("ComBackGame");
    // Taken before any lesson has been launched, as the measure for what the idle scene may
    // contain.
    const std::vector<std::string> idleNodes = allNodes();
    for (int round = 0; round < rounds() && !HasFailure(); ++round) {
        for (const Moment moment : {Moment::WhileLoading, Moment::InPlay}) {
            visit(child, GetParam(), moment, dice);
            // Noted before the call, so that the change to the idle scene is the first line of the
            // stretch and has frame 0.
            const std::size_t leftAt = child.lines().size();
            EventLog events;
            child.call("ComBackGame");
            child.wait(kWatchedSeconds);
            Trace left = traceFrom(child, leftAt);
            // What waited for its channel goes with the lesson, and says so; nothing else may follow the leaving.
            std::erase_if(left, [](const Happening& line) { return line.event.starts_with("dropped "); });
            // Exactly this one line: a sound, warning or host call that comes within the watched
            // seconds fails the test.
            EXPECT_THAT(left, testing::ElementsAre(Happening{0, "scene LoadNone"}));
            EXPECT_THAT(events.take(), IsEmpty());
            EXPECT_EQ(allNodes(), idleNodes);
            // A lesson left while it had slowed or stopped the clock must not hand that on.
            EXPECT_EQ(gameClock().timeScale(), 1);
            EXPECT_THAT(systemOf<Assets>().openBundles, IsEmpty());
        }
    }
}

TEST_P(Sample, TheNextLessonPlaysAsIfItWereTheFirst) {
    // Random numbers start afresh with each scene. Otherwise the draws made during the visit would
    // shift those of the next lesson, and the two runs would differ without anything having been
    // left behind.
    const Playtest::Options sameDrawsInEveryScene{.onLine = [](const playtest::TraceLine& line) {
        if (line.kind == "scene") {
            restartRandom();
        }
    }};
    const std::vector<project::Sample> all = project::samples();
    std::mt19937_64 dice(numberOf(GetParam()) + 1);
    for (int round = 0; round < rounds() && !HasFailure(); ++round) {
        // A sample shares the most with itself.
        const project::Sample& next = dice() % 2 == 0 ? GetParam() : all[dice() % all.size()];
        Trace asSecond;
        Ticks launchedAt = 0;
        {
            // Lives in a block of its own, so that it is gone before the second child is made: the
            // clock and the scenes are reached through global functions.
            Playtest child(sameDrawsInEveryScene);
            visit(child, GetParam(), Moment::OnItsOwnPause, dice);
            launchedAt = gameClock().now();
            asSecond = playBeginning(child, next);
        }
        Playtest child(sameDrawsInEveryScene);
        // The fresh child idles until the clock shows at least the time at which the other
        // launched the lesson, so that a lesson that looks at the clock finds much the same. The
        // limit of 120 seconds leaves room for a visit of up to 60 and its launch.
        child.until([&] { return gameClock().now() >= launchedAt; }, 2 * kLongestVisitSeconds);
        EXPECT_TRUE(areAlike(asSecond, playBeginning(child, next))) << "round " << round << ", before " << next.id;
    }
}

} // namespace
} // namespace lessons
