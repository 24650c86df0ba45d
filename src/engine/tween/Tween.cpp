/*
 * Changes jobs through handles. Each setting goes through `change`, which acts only while the
 * handle still finds a job with a living target, and returns the handle so that calls chain. Most
 * settings just store fields for the job's next step, while `from`, `cancel` and `restart` take
 * effect at once.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Scheduler.h"

namespace engine {
namespace {

template <class Change>
Tween change(const Handle& handle, Change apply) {
    if (auto* job = static_cast<TweenJob*>(handle.object()); job != nullptr && job->target) {
        apply(*job);
    }
    return Tween(handle);
}

} // namespace

Tween Tween::ease(Ease ease) const {
    return change(job_, [&](TweenJob& job) { job.ease = ease; });
}

Tween Tween::after(float seconds) const {
    return change(job_, [&](TweenJob& job) { job.delay = toTicks(seconds); });
}

Tween Tween::repeat(int plays) const {
    // Zero plays become one, as `step` would otherwise complete the job with a play index of -1.
    return change(job_, [&](TweenJob& job) { job.plays = plays == 0 ? 1 : plays; });
}

Tween Tween::pingPong() const {
    return change(job_, [](TweenJob& job) { job.pingPong = true; });
}

Tween Tween::incremental() const {
    return change(job_, [](TweenJob& job) {
        job.incremental = true;
        // Used only where no ease was set, so it does not matter whether `ease` is called before
        // or after.
        job.fallbackEase = Ease::OutQuad;
    });
}

Tween Tween::from() const {
    return change(job_, [](TweenJob& job) {
        job.fallbackEase = Ease::OutQuad;
        if (job.motion) {
            // This fixes the start and goal of a property tween now, so `relative` counts only if
            // it was called before.
            job.motion->swapEnds();
        }
    });
}

Tween Tween::relative() const {
    return change(job_, [](TweenJob& job) {
        if (job.motion) {
            job.motion->makeRelative();
        }
    });
}

Tween Tween::then(Ref<Object> owner, std::function<void()> call) const {
    return change(job_, [&](TweenJob& job) { job.onComplete = {owner, std::move(call)}; });
}

Tween Tween::eachPlay(Ref<Object> owner, std::function<void()> call) const {
    return change(job_, [&](TweenJob& job) { job.onPlay = {owner, std::move(call)}; });
}

Tween Tween::eachWaypoint(Ref<Object> owner, std::function<void(int)> call) const {
    return change(job_, [&](TweenJob& job) { job.onWaypoint = {owner, std::move(call)}; });
}

void Tween::cancel() const {
    change(job_, [](TweenJob& job) { job.cancel(); });
}

void Tween::pause() const {
    change(job_, [](TweenJob& job) { job.paused = true; });
}

void Tween::resume() const {
    change(job_, [](TweenJob& job) { job.paused = false; });
}

void Tween::restart() const {
    change(job_, [](TweenJob& job) { job.restart(gameClock().now()); });
}

Tween callAfter(Ref<Object> owner, float seconds, std::function<void()> call) {
    // The job has no motion, so it just waits out its duration and completes. The owner is both
    // its target and the callback's owner.
    return handleOf(systemOf<Scheduler>().add(owner, seconds)).then(owner, std::move(call));
}

} // namespace engine
