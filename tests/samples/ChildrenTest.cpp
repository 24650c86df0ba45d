#include "playtest/Masher.h"
#include "playtest/Sight.h"
#include "samples/EverySample.h"

#include <set>

namespace lessons {
namespace {

using playtest::Masher;

/// The controllers that are meant to report one run more than once, each with its reason.
const std::set<std::string> kTellsTheHostAgain = {};

/// A run of a lesson lasts from one scene load to the next.
int mostFinishesInOneRun(const Playtest& child) {
    int most = 0;
    int finishes = 0;
    for (const playtest::TraceLine& line : child.lines()) {
        finishes = line.kind == "scene" ? 0 : finishes + (line.event().starts_with("host IDFinish") ? 1 : 0);
        most = std::max(most, finishes);
    }
    return most;
}

/// Not every ending tells the host. A lost game does not count.
bool hasReachedAnEnding(const Playtest& child) {
    return !child.hostCalls().empty() || scenes().findNode("GameOverMenu") || scenes().findNode("WellDone") ||
           (scenes().findNode("replay") && !scenes().findNode("GameOver"));
}

TEST_P(Sample, MashingLogsNoErrorAndFinishesARunOnce) {
    constexpr int kSeeds = 3;
    constexpr float kLongSeconds = 300;
    constexpr float kShortSeconds = 45;
    constexpr float kSecondsAfterTheEnd = 15;
    int runsFinished = 0;
    for (int seed = 1; seed <= kSeeds * rounds() && !HasFailure(); ++seed) {
        SCOPED_TRACE(concat("seed ", seed));
        Playtest child({.seed = static_cast<std::uint64_t>(seed)});
        launch(child, GetParam());
        const auto hasFinished = [&] { return hasReachedAnEnding(child); };
        Masher masher(child, seed);
        masher.play(runsFinished == 0 && seed < kSeeds ? kLongSeconds : kShortSeconds, hasFinished);
        runsFinished += hasFinished() ? 1 : 0;
        masher.play(seed <= kSeeds ? kSecondsAfterTheEnd : kLongSeconds);
        if (!kTellsTheHostAgain.contains(GetParam().controller)) {
            EXPECT_LE(mostFinishesInOneRun(child), 1);
        }
    }
    RecordProperty("runsFinished", runsFinished);
}

TEST_P(Sample, LeavesTheCornerOfTheDesktopHomeButtonFree) {
    // Where its window has no bar beside the stage, the desktop host draws its home button over this corner. What the
    // child moves there is the child's own affair; the lesson lays out nothing there, before or after its start.
    constexpr engine::Box kCorner{{0, 0}, {64, 64}};
    constexpr int kMoments = 30;
    constexpr float kSecondsApart = 0.5F;
    Playtest child({.seed = numberOf(GetParam())});
    launch(child, GetParam());
    for (const bool started : {false, true}) {
        if (started && !child.tryTap("start")) {
            break;
        }
        for (int moment = 0; moment < kMoments; ++moment) {
            ASSERT_THAT(playtest::Sight().crowding(kCorner), testing::IsEmpty())
                << moment * kSecondsApart << " s after the " << (started ? "start button" : "launch");
            child.wait(kSecondsApart);
        }
    }
}

TEST_P(Sample, TheHostsPausesChangeNothing) {
    constexpr int kPauses = 15;
    constexpr float kSecondsBetween = 3;
    constexpr int kPausedFrames = 20;
    // Frames go on in a pause, so a download, or a step that only waits for the next frame, is done before "play".
    constexpr int kLongestChainOfFrames = 6;
    const auto played = [](std::uint64_t seed, bool pauses) {
        Playtest child({.seed = seed});
        launch(child, GetParam());
        Masher masher(child, seed);
        for (int pause = 0; pause < kPauses; ++pause) {
            masher.play(kSecondsBetween);
            child.frames(kLongestChainOfFrames);
            if (pauses) {
                child.call("pause");
                child.frames(kPausedFrames);
                child.call("play");
            } else {
                child.frames(); // The one that delivers "play".
            }
        }
        return traceFrom(child, 0);
    };
    for (int round = 0; round < rounds() && !HasFailure(); ++round) {
        const std::uint64_t seed = numberOf(GetParam()) + round;
        EXPECT_TRUE(areAlike(played(seed, true), played(seed, false), kLongestChainOfFrames)) << "seed " << seed;
    }
}

} // namespace
} // namespace lessons
