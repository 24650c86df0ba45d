#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineJob;

/// A coroutine that goes on over several frames. It does nothing until a component runs it or another routine awaits
/// it. Take parameters by value, and never make a temporary capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept {
                const auto caller = finished.promise().caller;
                return caller ? caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineJob* job = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineJob;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine can `co_await`, besides another routine. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait nextFrame();
/// Begun at the end of a frame, it resumes at the end of the next.
Wait endOfFrame();
Wait waitSeconds(float seconds);
/// Runs on while game time is stopped.
Wait waitRealSeconds(float seconds);
/// Asked at once, and then once a frame.
Wait waitUntil(std::function<bool()> condition);

/// A routine that was started. Inert once it has ended.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(Handle job) : job_(job) {}

    bool isActive() const { return static_cast<bool>(job_); }
    void stop();

private:
    Handle job_;
};

} // namespace engine
