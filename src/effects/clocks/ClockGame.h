#pragma once

#include "effects/clocks/ClockFace.h"

namespace lessons {

/// The question clock of the level tests. While it runs it sends "clock" on `SOUNDEFFECT` at every tick, "Glow" as well
/// once it is time for a hint, and "End" a tick after it has shown zero. A row of marks lights up in the last seconds.
///
/// It ticks from the start of its scene whether or not it runs, so the first second of a count may be short.
class ClockGame final : public ClockFace {
public:
    static void describe(Schema& schema);

    /// Clears the marks and plays.
    void BeginCount();
    /// Runs from the full time.
    void Play();
    void callPlay(bool isPlay) { _isPlay = isPlay; }
    /// Stops at zero, without announcing the end.
    void Complete();
    /// Gives every mark its resting colour.
    void clear();

    int TIMEMAX = 3;      ///< Ticks before the hint time starts.
    bool _isPlay = false; ///< Callers pause and resume by writing it.
    Color color;          ///< Of a lit mark.
    Color colorBegin;
    List<Ref<Image>> lines; ///< No marks, or seven.

private:
    void onStart() override;

    void scheduleTick();
    void countDown();
};

} // namespace lessons
