#pragma once

#include "core/Prelude.h"

namespace lessons {

/// What the countdown clocks share: a label that shows the time left.
class ClockFace : public Component {
public:
    static void describe(Schema& schema);

    Ref<Label> txtClock;
    int totalTime = 180;  ///< Seconds.
    int _Time = 0;        ///< Seconds left.
    bool isFormat = true; ///< Minutes and seconds, as in "01:05" and "02: 59"; otherwise the plain number.

protected:
    void showTime(int seconds);
};

} // namespace lessons
