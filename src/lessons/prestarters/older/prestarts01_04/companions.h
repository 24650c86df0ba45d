#pragma once

#include "core/feedback/TickingClock.h"

namespace lessons::prestarts01_04 {

/// The turn's countdown: a dial whose animation spans the whole turn, a tick each second, and "clockcomplete" on the
/// lesson's bus at zero.
class ClockFruit final : public TickingClock {
public:
    /// The length of one run of the dial's "clock" animation at speed 1.
    static constexpr float kDialSeconds = 6;

    static void describe(Schema& schema);

    /// Winds the clock up to `totalTime` and restarts the dial, without counting.
    void BeginCount();

private:
    void onCreate() override;
    void timeIsUp() override;
};

/// A fruit that the child taps. Only while the input is open: it closes it, and tells the lesson whether the fruit was
/// of the kind it wants.
class FlyClick final : public Component {
public:
    static void describe(Schema& schema);

    int type = 0; ///< The fruit's kind.

private:
    void onTap(const Pointer& pointer) override;
};

/// What the pause, continue and next-turn buttons are bound to.
class TimeEvent final : public Component {
public:
    static void describe(Schema& schema);

    void Pause();
    void Continue();
    void StepGame();
};

} // namespace lessons::prestarts01_04
