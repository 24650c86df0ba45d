#include "effects/clocks/ClockFace.h"

namespace lessons {

void ClockFace::describe(Schema& schema) {
    schema.required("txtClock", &ClockFace::txtClock);
    schema.optional("totalTime", &ClockFace::totalTime);
    schema.optional("_Time", &ClockFace::_Time);
    schema.optional("isFormat", &ClockFace::isFormat);
}

void ClockFace::showTime(int seconds) {
    constexpr int kMinute = 60;
    const int rest = seconds % kMinute;
    txtClock->setText(isFormat ? concat("0", seconds / kMinute, rest < 10 ? ":0" : ": ", rest) : concat(seconds));
}

} // namespace lessons
