#pragma once

#include "playtest/Session.h"
#include "support/Peak.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace lessons {

using support::Cost;

/// Times the frames of the player that it gives its options to. The simulated clock's waits for other threads fall
/// between frames, and so are left out, as they would be on a real clock.
class FrameTimer {
public:
    playtest::Options options(playtest::Options options = {}) const {
        options.aroundFrame = [longest = longest_](const std::function<void()>& runFrame) {
            const auto start = std::chrono::steady_clock::now();
            runFrame();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            *longest = std::max(*longest, spent.count());
        };
        return options;
    }

    /// Runs `begin`, then frames until `done` or `mostFrames`.
    Cost costOf(playtest::Session& child, const std::function<void()>& begin, const std::function<bool()>& done,
                int mostFrames = 600) const {
        const support::PeakWatch peak;
        *longest_ = 0;
        begin();
        for (int frame = 0; frame < mostFrames && !done(); ++frame) {
            child.frames(1);
        }
        return {*longest_, peak.riseMiB()};
    }

private:
    std::shared_ptr<double> longest_ = std::make_shared<double>(0);
};

} // namespace lessons
