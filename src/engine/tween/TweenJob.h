#pragma once

#include "engine/time/Clock.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <optional>

namespace engine {

/// One entry of the scheduler's queue: a tween, or without a motion a delayed call.
class TweenJob final : public Object {
public:
    template <class... Args>
    struct Callback {
        Ref<Object> owner;
        std::function<void(Args...)> call;
    };

    void cancel() { retire(); }
    void restart(Ticks now);

    /// Writes the value for `now`, if it has begun.
    void step(Ticks now);
    /// Reads the start value if the delay has just ended, and tells whether it had.
    bool beginIfDue(Ticks now);
    bool hasNews() const;
    /// When it completed, or for other news `now`.
    Ticks newsTime(Ticks now) const;
    /// Makes the calls that `step` earned.
    void tellNews();

    Ref<Object> target; ///< The job ends with it.
    std::unique_ptr<Motion> motion;
    std::string name; ///< Of a call by name.

    Ticks origin = 0;
    Ticks delay = 0;
    Ticks duration = 0; ///< Of one play.
    int plays = 1;      ///< Negative for ever.
    std::optional<Ease> ease;
    Ease fallbackEase = Ease::Linear;
    bool pingPong = false;
    bool incremental = false;
    bool paused = false;

    Callback<> onComplete;
    Callback<> onPlay;
    Callback<int> onWaypoint;

private:
    bool isWaiting(Ticks now) const { return paused || isRetired() || now < origin + delay; }

    bool begun_ = false;
    bool complete_ = false;
    int playsDone_ = 0;
    int playsTold_ = 0;
    int waypointsTold_ = 0;
};

} // namespace engine
