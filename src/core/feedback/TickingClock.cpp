/*
 * Counts a lesson's seconds down in a routine that plays the tick, writes the label and waits. A
 * subclass calls `windUp` to load the full time, `ContinueTime` runs the routine from
 * `_currentTime`, and `PauseTime` stops it. At zero the routine ends in `timeIsUp`, which the
 * subclass fills in.
 */
#include "core/feedback/TickingClock.h"

namespace lessons {

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr float kAnimationSlowdown = 30;
} // namespace

void TickingClock::describe(Schema& schema) {
    schema.required("txtClock", &TickingClock::txtClock);
    schema.required("timeline", &TickingClock::timeline);
    schema.optional("totalTime", &TickingClock::totalTime);
    schema.required("audioMp3", &TickingClock::audioMp3);
}

void TickingClock::onCreate() {
    _anim = timeline->get<Animator>();
    if (_anim) {
        // Keeps the picture still until `ContinueTime` enables it.
        _anim->setEnabled(false);
    }
    audioMp3->stop();
}

void TickingClock::slowAnimation() {
    if (_anim) {
        // Divides whatever speed the animator has now, and `windUp` writes the result back to it.
        // A speed of 1 becomes 1/30, and a second round would make it 1/900.
        speedClock = _anim->speed / kAnimationSlowdown;
    }
}

void TickingClock::windUp() {
    if (_anim) {
        _anim->speed = speedClock;
        _anim->restart("clock");
    }
    _currentTime = totalTime;
}

void TickingClock::ContinueTime() {
    run(Countdown(_currentTime));
    if (_anim) {
        _anim->speed = speedClock;
        _anim->setEnabled(true);
    }
}

void TickingClock::PauseTime() {
    if (_anim) {
        _anim->setEnabled(false);
    }
    stopRoutines();
}

void TickingClock::CountDownComplete() {
    txtClock->setText("00:00");
    timeIsUp();
}

std::string TickingClock::formatClock(int number) {
    return concat("0", number / kSecondsPerMinute, ":", formatString(number % kSecondsPerMinute));
}

std::string TickingClock::formatString(int N) {
    return concat(N > 9 ? " " : "0", N);
}

Routine TickingClock::Countdown(int time) {
    for (; time > 0; --time) {
        // Stored before the wait, so a pause during second 42 leaves 42 here and the next
        // `Countdown` starts from it.
        _currentTime = time;
        audioMp3->play();
        txtClock->setText(formatClock(time));
        co_await waitSeconds(1);
    }
    // A time of zero or less skips the loop and gets here at once, without a tick.
    CountDownComplete();
}

} // namespace lessons
