/*
 * Counts down a question's time on a timer that keeps re-arming itself. _isPlay decides whether a
 * tick reaches countDown, so clearing it pauses the count and leaves _Time as it is. countDown
 * updates the label, the marks and the sounds, and calls Complete on the tick after zero.
 */
#include "effects/clocks/ClockGame.h"

#include "core/config.h"
#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(ClockGame, "ClockGame");

void ClockGame::describe(Schema& schema) {
    ClockFace::describe(schema);
    schema.optional("TIMEMAX", &ClockGame::TIMEMAX);
    schema.optional("_isPlay", &ClockGame::_isPlay);
    schema.optional("color", &ClockGame::color);
    schema.optional("colorBegin", &ClockGame::colorBegin);
    schema.optional("lines", &ClockGame::lines);
}

void ClockGame::onStart() {
    scheduleTick();
}

void ClockGame::BeginCount() {
    clear();
    Play();
}

void ClockGame::Play() {
    _isPlay = true;
    _Time = totalTime;
    txtClock->setText(concat(totalTime));
}

void ClockGame::Complete() {
    _isPlay = false;
    _Time = 0;
    showTime(0);
    clear();
}

void ClockGame::clear() {
    for (const Ref<Image>& mark : lines) {
        mark->color = colorBegin;
    }
}

void ClockGame::scheduleTick() {
    after(config::MOVE, [this] {
        scheduleTick();
        if (_isPlay) {
            countDown();
        }
    });
}

void ClockGame::countDown() {
    constexpr int kLastMark = 6;
    --_Time;
    showTime(std::max(_Time, 0));
    dispatch(LearnEvent::SOUNDEFFECT, "clock");
    // With 6 left this lights mark 0, and with 0 left mark 6; the _Time test keeps -1 from asking
    // for mark 7.
    if (_Time >= 0 && lines.hasIndex(kLastMark - _Time)) {
        lines[kLastMark - _Time]->color = color;
    }
    // With totalTime 10 and TIMEMAX 3, the first "Glow" comes at 6, on the fourth tick.
    if (_Time < totalTime - TIMEMAX) {
        dispatch(LearnEvent::SOUNDEFFECT, "Glow");
    }
    if (_Time < 0) {
        Complete();
        dispatch(LearnEvent::SOUNDEFFECT, "End");
    }
}

} // namespace lessons
