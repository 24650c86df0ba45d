#pragma once

#include "playtest/Session.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace lessons {

/// What some frames cost the player: the longest of them by the wall clock, and how far the process's peak resident
/// memory rose above what it held when they began. The kernel's high-water mark is reset first, so that a peak which
/// lasts only within one frame counts too.
struct Cost {
    double longestFrameMs = 0;
    double peakRiseMiB = 0;

    /// What the player may spend on refusing hostile or broken content.
    bool isBearable() const { return longestFrameMs <= 50 && peakRiseMiB <= 64; }
};

inline std::ostream& operator<<(std::ostream& out, const Cost& cost) {
    return out << "a " << cost.longestFrameMs << " ms frame and " << cost.peakRiseMiB << " MiB";
}

/// A line of /proc/self/status, such as "VmHWM:", in MiB.
inline double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    return 0;
}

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
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = statusMiB("VmRSS:");
        *longest_ = 0;
        begin();
        for (int frame = 0; frame < mostFrames && !done(); ++frame) {
            child.frames(1);
        }
        return {*longest_, statusMiB("VmHWM:") - before};
    }

private:
    std::shared_ptr<double> longest_ = std::make_shared<double>(0);
};

} // namespace lessons
