#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace support {

// The address sanitizer keeps freed memory aside for a while and slows every call, so under it a peak says nothing and
// a frame takes a few times as long.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUPPORT_UNDER_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define SUPPORT_UNDER_ADDRESS_SANITIZER 1
#endif
#ifdef SUPPORT_UNDER_ADDRESS_SANITIZER
inline constexpr bool kMeasuresMemory = false;
inline constexpr double kSlowdown = 3;
#else
inline constexpr bool kMeasuresMemory = true;
inline constexpr double kSlowdown = 1;
#endif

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

/// What some work cost: its longest frame by the wall clock, and how far the process's peak resident memory rose above
/// what it held when the work began.
struct Cost {
    double longestFrameMs = 0;
    double peakRiseMiB = 0;

    /// What the player may spend on refusing hostile or broken content.
    bool isBearable() const { return longestFrameMs <= 50 * kSlowdown && peakRiseMiB <= 64; }
};

inline std::ostream& operator<<(std::ostream& out, const Cost& cost) {
    return out << "a " << cost.longestFrameMs << " ms frame and " << cost.peakRiseMiB << " MiB";
}

/// Resets the kernel's high-water mark of the process's memory, so that a peak which lasts only a moment counts, and
/// tells how far it rises above the present while the object lives.
class PeakWatch {
public:
    PeakWatch() : before_((std::ofstream("/proc/self/clear_refs") << "5", statusMiB("VmRSS:"))) {}

    /// Nothing where memory cannot be measured.
    double riseMiB() const { return kMeasuresMemory ? statusMiB("VmHWM:") - before_ : 0; }

private:
    double before_;
};

/// The cost of work that runs as one frame would.
inline Cost costOf(const std::function<void()>& work) {
    const PeakWatch peak;
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return {spent.count(), peak.riseMiB()};
}

} // namespace support
