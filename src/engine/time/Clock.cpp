/*
 * Converts between seconds and ticks, and moves game time on by a scaled step while frames are
 * counted at any scale.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ticks toTicks(float seconds) {
    constexpr double kLongest = 1e7;
    // The cap comes before the multiplication, so the result is at most 6e11 ticks and fits.
    // Not-a-number gives 0.
    return seconds > 0 ? std::llround(std::min<double>(seconds, kLongest) * kTicksPerSecond) : 0;
}

float toSeconds(Ticks ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

void Clock::setTimeScale(float scale) {
    constexpr float kFastest = 100;
    scale_ = scale > 0 ? std::min(scale, kFastest) : 0;
}

void Clock::advance() {
    // At a scale of 0.5 a frame covers 500 ticks.
    step_ = std::llround(scale_ * kTicksPerFrame);
    now_ += step_;
    ++frame_;
}

} // namespace engine
