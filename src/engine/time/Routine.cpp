/*
 * Links coroutines that await each other and hands their waits to the job that runs them. Awaiting
 * a routine starts it at once, and its end leads back to the caller.
 */
#include "engine/time/Routine.h"

#include "engine/time/Routines.h"

namespace engine {

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    // The inner routine needs the job too, since a Wait inside it suspends through its own
    // promise.
    frame_.promise().job = caller.promise().job;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    // A failure inside the awaited routine surfaces in the one that awaits it.
    if (frame_.promise().failure) {
        std::rethrow_exception(frame_.promise().failure);
    }
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().job->suspend(frame, *this);
}

Wait nextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait waitSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

Wait waitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait waitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

void RunningRoutine::stop() {
    if (auto* job = static_cast<RoutineJob*>(job_.object())) {
        job->stop();
    }
}

} // namespace engine
