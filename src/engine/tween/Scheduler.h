#pragma once

#include "engine/System.h"
#include "engine/tween/TweenJob.h"

#include <vector>

namespace engine {

/// The one queue of timers and tweens.
class Scheduler final : public System {
public:
    TweenJob& add(Ref<Object> target, float seconds, std::unique_ptr<Motion> motion = {});
    /// The jobs that are under way on that target, in the order they were made.
    std::vector<TweenJob*> jobsOf(const Object* target) const;
    /// Every job under way, in the order they were made.
    std::vector<TweenJob*> jobsUnderWay() const;

    /// Writes every tween's value in the order they were made, then makes the calls that are due, by due time. What
    /// those calls schedule waits for the next pass.
    void runPass();
    /// Not during a pass.
    void discardEnded();

private:
    void step(TweenJob& job, Ticks now);

    std::vector<std::unique_ptr<TweenJob>> jobs_;
    std::vector<std::pair<Ticks, TweenJob*>> news_;
    Ticks lastPass_ = 0;
    std::optional<Ticks> callTime_; ///< When the call that is running was due. New jobs count from it.
};

inline Tween handleOf(TweenJob& job) {
    return Tween(Ref<TweenJob>(job));
}

} // namespace engine
