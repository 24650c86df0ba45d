#pragma once

#include "effects/clocks/ClockFace.h"

namespace lessons {

/// The countdown of the touch-card lessons. It is hidden until it counts, and sends "TIMEEND" on `EVENTITEMS` at zero.
/// With three or more children, child 1 appears when it pauses; with four or more, child 2 appears when it runs.
class Clock final : public ClockFace {
public:
    static void describe(Schema& schema);

    /// Puts the clock away, as at the start of the scene.
    void Start() { node().hide(); }
    /// Appears, and counts from the full time.
    void BeginCount();
    void stop();
    /// Counts on from the time shown last. Call `stop` first if it may be running, or two counts run side by side.
    void Play();
    void CountDownComplete();

private:
    void onStart() override;

    Routine countDown();
    void showSign(int child);

    RunningRoutine counting_;
};

} // namespace lessons
