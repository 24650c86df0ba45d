#pragma once

#include "engine/System.h"

#include <cstdint>

namespace engine {

/// Time is counted in whole ticks, so that sums of delays are exact.
using Ticks = std::int64_t;
inline constexpr int kFramesPerSecond = 60;
inline constexpr Ticks kTicksPerFrame = 1000;
inline constexpr Ticks kTicksPerSecond = kTicksPerFrame * kFramesPerSecond;
inline constexpr float kFrameSeconds = 1.0F / kFramesPerSecond;

/// A negative or meaningless length is no time at all.
Ticks toTicks(float seconds);
float toSeconds(Ticks ticks);

class Clock final : public System {
public:
    /// Game time that this frame covers: 0 while the game is paused.
    float frameSeconds() const { return toSeconds(step_); }
    float gameSeconds() const { return toSeconds(now_); }
    /// Counts frames, paused or not.
    float realSeconds() const { return toSeconds(frame_ * kTicksPerFrame); }
    std::int64_t frame() const { return frame_; }
    Ticks now() const { return now_; }
    bool isAdvancing() const { return step_ > 0; }

    /// 0 stops timers, tweens and timed waits, but not frames, input or downloads.
    void setTimeScale(float scale);
    float timeScale() const { return scale_; }

    void advance();

private:
    Ticks now_ = 0;
    Ticks step_ = 0;
    std::int64_t frame_ = 0;
    float scale_ = 1;
};

inline Clock& gameClock() {
    return systemOf<Clock>();
}

} // namespace engine
