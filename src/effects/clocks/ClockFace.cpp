/*
 * Gives the clocks built on it their shared fields and label text: 65 seconds shows as "01:05"
 * with isFormat and as "65" without.
 */
#include "effects/clocks/ClockFace.h"

#include "core/feedback/TickingClock.h"

namespace lessons {

void ClockFace::describe(Schema& schema) {
    schema.required("txtClock", &ClockFace::txtClock);
    schema.optional("totalTime", &ClockFace::totalTime);
    schema.optional("_Time", &ClockFace::_Time);
    schema.optional("isFormat", &ClockFace::isFormat);
}

void ClockFace::showTime(int seconds) {
    txtClock->setText(isFormat ? TickingClock::formatClock(seconds) : concat(seconds));
}

} // namespace lessons
