/*
 * Keeps the started routines and resumes those whose wait is over. Starting one runs it straight
 * to its first wait, which records through suspend where and until when it rests; later passes
 * resume it from there. Stopping just retires a job, and discardStopped destroys it later, when no
 * routine is executing.
 */
#include "engine/time/Routines.h"

#include "engine/base/Log.h"
#include "engine/base/NestingLimit.h"

#include <algorithm>

namespace engine {
namespace {
constexpr std::size_t kMaxJobs = 10'000;
}

RoutineJob::RoutineJob(Object& runner, Routine routine)
    : runner_(runner), routine_(std::move(routine)), innermost_(routine_.frame_) {
    // The promise keeps this address, so a job must not move; the list therefore holds pointers.
    routine_.frame_.promise().job = this;
}

void RoutineJob::suspend(std::coroutine_handle<> innermost, Wait wait) {
    const Clock& clock = gameClock();
    innermost_ = innermost;
    wait_ = std::move(wait);
    waitFrame_ = clock.frame();
    // Real time is counted in frames: half a second begun in frame 100 is due at 130,000 ticks,
    // which is frame 130.
    due_ = toTicks(wait_.seconds) + (wait_.kind == Wait::Kind::RealTime ? clock.frame() * kTicksPerFrame : clock.now());
}

bool RoutineJob::isDue(const Clock& clock) const {
    if (wait_.kind == Wait::Kind::EndOfFrame) {
        return true;
    }
    // Other waits never end in the frame they began in, even with a length of 0.
    if (clock.frame() == waitFrame_) {
        return false;
    }
    switch (wait_.kind) {
    case Wait::Kind::GameTime:
        // A wait of 0 seconds is already due by its time, so a stopped clock has to be ruled out
        // separately.
        return clock.isAdvancing() && clock.now() >= due_;
    case Wait::Kind::RealTime:
        return clock.frame() * kTicksPerFrame >= due_;
    case Wait::Kind::Condition:
        return wait_.condition();
    default:
        return true;
    }
}

void RoutineJob::resume() {
    const Object& runner = *runner_;
    innermost_.resume();
    // Inner routines return to their callers within the resume above, so the outermost one being
    // done means all are. The await_resume below rethrows a failure it stored.
    if (routine_.frame_.done()) {
        stop();
        guarded(runner, [this] { routine_.await_resume(); });
    }
}

void RoutineJob::resumeIfDue(const Clock& clock) {
    const Object* runner = runner_.get();
    if (runner == nullptr || isRetired()) {
        stop();
        return;
    }
    // A condition is called from here and not from inside the coroutine, so what it throws does
    // not end up in the promise.
    try {
        if (isDue(clock)) {
            resume();
        }
    } catch (const std::exception& failure) {
        detail::reportFailure(*runner, failure);
        stop();
    }
}

RunningRoutine Routines::start(Object& runner, Routine routine) {
    // A routine that starts another runs it on the same call stack.
    const NestingLimit limit("routines");
    if (jobs_.size() >= kMaxJobs) {
        throw std::length_error(concat("there are ", kMaxJobs, " routines already"));
    }
    RoutineJob& job = *jobs_.emplace_back(std::make_unique<RoutineJob>(runner, std::move(routine)));
    job.resume();
    return RunningRoutine(Ref<RoutineJob>(job));
}

void Routines::stopAll(const Object& runner) {
    for (const auto& job : jobs_) {
        if (job->isRunBy(runner)) {
            job->stop();
        }
    }
}

void Routines::resumeEach(bool atEndOfFrame) {
    const Clock& clock = gameClock();
    // Routines may start others during the pass. Those have already run to their first wait and
    // are left for a later pass, and the index stays valid when the list grows.
    const std::size_t startedBefore = jobs_.size();
    for (std::size_t i = 0; i < startedBefore; ++i) {
        if (jobs_[i]->waitsForEndOfFrame() == atEndOfFrame) {
            jobs_[i]->resumeIfDue(clock);
        }
    }
}

void Routines::discardStopped() {
    // A routine's locals may start another as they go, so the list is put in order first.
    std::vector<std::unique_ptr<RoutineJob>> stopped;
    for (auto& job : jobs_) {
        if (job->isRetired()) {
            stopped.push_back(std::move(job));
        }
    }
    // The jobs moved out left null entries behind. They are destroyed on return, along with their
    // coroutines.
    std::erase(jobs_, nullptr);
}

} // namespace engine
