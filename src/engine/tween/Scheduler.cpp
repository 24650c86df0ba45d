/*
 * Keeps timers and tweens in one list and advances them pass by pass. A pass drops ended jobs,
 * steps those that have begun, begins those that are due, and only then delivers callbacks in
 * order of their time. Jobs are held by pointer, so references to them outlast growth of the list
 * when a callback adds more.
 */
#include "engine/tween/Scheduler.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {
constexpr std::size_t kMaxJobs = 50'000;
}

TweenJob& Scheduler::add(Ref<Object> target, float seconds, std::unique_ptr<Motion> motion) {
    if (jobs_.size() >= kMaxJobs) {
        throw std::length_error(concat("there are ", kMaxJobs, " timers and tweens already"));
    }
    TweenJob& job = *jobs_.emplace_back(std::make_unique<TweenJob>());
    job.target = target;
    job.motion = std::move(motion);
    // A call due at tick 100 but run at tick 112 gives its new job origin 100, so chained delays
    // do not drift by frames.
    job.origin = callTime_.value_or(gameClock().now());
    job.duration = toTicks(seconds);
    return job;
}

std::vector<TweenJob*> Scheduler::jobsOf(const Object* target) const {
    std::vector<TweenJob*> found;
    for (const auto& job : jobs_) {
        if (target != nullptr && job->target.get() == target && !job->isRetired()) {
            found.push_back(job.get());
        }
    }
    return found;
}

std::vector<TweenJob*> Scheduler::jobsUnderWay() const {
    std::vector<TweenJob*> found;
    for (const auto& job : jobs_) {
        if (job->target && !job->isRetired()) {
            found.push_back(job.get());
        }
    }
    return found;
}

void Scheduler::step(TweenJob& job, Ticks now) {
    if (const Object* target = job.target.get()) {
        try {
            job.step(now);
        } catch (const std::exception& failure) {
            // A failing motion ends its own job and leaves the rest of the pass running.
            detail::reportFailure(*target, failure);
            job.cancel();
        }
    }
}

void Scheduler::discardEnded() {
    std::erase_if(jobs_, [](const auto& job) { return job->isRetired() || !job->target; });
}

void Scheduler::runPass() {
    const Ticks now = gameClock().now();
    const Ticks previous = std::exchange(lastPass_, now);
    discardEnded();
    if (now == previous) {
        return;
    }

    // A tween that begins now reads what the running ones have written, but not what another beginner would write.
    const std::size_t count = jobs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A paused job's origin moves with the clock: between passes at 100 and 110, origin 40
        // becomes 50 and the elapsed time stays 60.
        jobs_[i]->origin += jobs_[i]->paused ? now - previous : 0;
        step(*jobs_[i], now);
    }
    std::size_t firstBeginner = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (jobs_[i]->beginIfDue(now)) {
            firstBeginner = std::min(firstBeginner, i);
        }
    }
    // Jobs made after the first beginner are written again, so that the latest made still writes
    // last.
    for (std::size_t i = firstBeginner; i < count; ++i) {
        step(*jobs_[i], now);
    }

    news_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (jobs_[i]->hasNews()) {
            news_.emplace_back(jobs_[i]->newsTime(now), jobs_[i].get());
        }
    }
    // Stable, so calls due at the same tick keep the order in which their jobs were made.
    std::ranges::stable_sort(news_, {}, &std::pair<Ticks, TweenJob*>::first);
    for (const auto& [time, job] : news_) {
        // A chain of steps shorter than a frame must not build up a debt that later, longer steps would pay.
        callTime_ = std::max(time, previous);
        job->tellNews();
    }
    callTime_.reset();
}

} // namespace engine
