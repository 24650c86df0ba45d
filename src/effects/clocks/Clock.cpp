/*
 * Counts down once a second in a routine. BeginCount sets the full time and restarts the count.
 * stop ends the routine and Play starts one from _Time, which the routine keeps up to date so that
 * Play resumes at the second last shown.
 */
#include "effects/clocks/Clock.h"

#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(Clock, "Clock");

void Clock::describe(Schema& schema) {
    ClockFace::describe(schema);
    schema.operation("BeginCount", &Clock::BeginCount);
    schema.operation("stop", &Clock::stop);
    schema.operation("Play", &Clock::Play);
}

void Clock::onStart() {
    // A clock that was authored hidden starts only after `BeginCount` has shown it.
    if (!counting_.isActive()) {
        Start();
    }
}

void Clock::BeginCount() {
    _Time = totalTime;
    node().show();
    stop();
    Play();
}

void Clock::stop() {
    constexpr int kPausedSign = 1;
    stopRoutines();
    showSign(kPausedSign);
}

void Clock::Play() {
    constexpr int kRunningSign = 2;
    counting_ = run(countDown());
    showSign(kRunningSign);
}

void Clock::CountDownComplete() {
    showTime(0);
    dispatch(LearnEvent::EVENTITEMS, "TIMEEND");
}

Routine Clock::countDown() {
    // From 3 it shows 3, 2 and 1 for a second each and then completes; from 0 it completes at
    // once.
    for (int left = _Time; left > 0; --left) {
        _Time = left;
        showTime(left);
        co_await waitSeconds(1);
    }
    CountDownComplete();
}

void Clock::showSign(int child) {
    // Also true for a child that does not exist: with one child, 1 >= 0 skips the sign.
    const bool isLastChild = child >= node().childCount() - 1;
    if (!isLastChild) {
        node().child(child).show();
    }
}

} // namespace lessons
