#pragma once

#include "engine/System.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {

/// One started routine, with the routines that it is waiting for inside it.
class RoutineJob final : public Object {
public:
    RoutineJob(Object& runner, Routine routine);

    bool isRunBy(const Object& runner) const { return runner_.get() == &runner; }
    /// If it is executing, it goes on up to its next wait.
    void stop() { retire(); }
    void suspend(std::coroutine_handle<> innermost, Wait wait);
    bool waitsForEndOfFrame() const { return wait_.kind == Wait::Kind::EndOfFrame; }
    void resume();
    void resumeIfDue(const Clock& clock);

private:
    bool isDue(const Clock& clock) const;

    Ref<Object> runner_;
    Routine routine_;
    std::coroutine_handle<> innermost_;
    Wait wait_;
    std::int64_t waitFrame_ = 0; ///< The frame in which the wait began.
    Ticks due_ = 0;
};

class Routines final : public System {
public:
    RunningRoutine start(Object& runner, Routine routine);
    void stopAll(const Object& runner);

    void resumeDue() { resumeEach(false); }
    void resumeAtEndOfFrame() { resumeEach(true); }
    /// Never while a routine is executing.
    void discardStopped();

private:
    void resumeEach(bool atEndOfFrame);

    std::vector<std::unique_ptr<RoutineJob>> jobs_;
};

} // namespace engine
