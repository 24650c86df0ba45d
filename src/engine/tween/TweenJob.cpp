/*
 * Works out where one job stands at a given tick and which calls that has earned. `beginIfDue`
 * lets the motion read its start value once, `step` derives the finished plays and the eased share
 * from the elapsed ticks, and `tellNews` makes calls until the told counts catch up with the done
 * ones.
 */
#include "engine/tween/TweenJob.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Takes a copy: the call may replace the callback that it came from.
template <class... Args>
void tell(TweenJob::Callback<Args...> callback, Args... args) {
    if (callback.call && callback.owner) {
        guarded(*callback.owner, [&] { callback.call(args...); });
    }
}

} // namespace

void TweenJob::restart(Ticks now) {
    origin = now;
    paused = complete_ = false;
    playsDone_ = playsTold_ = waypointsTold_ = 0;
    if (begun_ && motion && target) {
        motion->apply(0, 0);
    }
}

bool TweenJob::beginIfDue(Ticks now) {
    if (begun_ || isWaiting(now) || !target) {
        return false;
    }
    begun_ = true;
    if (motion) {
        motion->begin();
    }
    return true;
}

void TweenJob::step(Ticks now) {
    if (!begun_ || isWaiting(now) || !target) {
        return;
    }
    const Ticks elapsed = now - origin - delay;
    const Ticks period = std::max<Ticks>(duration, 1);
    complete_ = plays >= 0 && (duration == 0 || elapsed / period >= plays);
    // With a period of 10, 3 plays and 24 ticks elapsed, 2 plays are done and the time is 0.4. At
    // 30 the job completes and the last play is held at time 1.
    playsDone_ = complete_ ? plays : static_cast<int>(elapsed / std::max(period, plays < 0 ? kTicksPerFrame : 1));
    if (!motion) {
        return;
    }
    const int play = complete_ ? plays - 1 : playsDone_;
    const float time =
        complete_ || duration == 0 ? 1 : static_cast<float>(elapsed % period) / static_cast<float>(period);
    const bool backwards = pingPong && play % 2 == 1;
    motion->apply(eased(ease.value_or(fallbackEase), backwards ? 1 - time : time), incremental ? play : 0);
}

bool TweenJob::hasNews() const {
    return complete_ || (onPlay.call && playsTold_ < playsDone_) ||
           (onWaypoint.call && motion && waypointsTold_ != motion->waypointsReached());
}

Ticks TweenJob::newsTime(Ticks now) const {
    return complete_ ? origin + delay + duration * plays : now;
}

void TweenJob::tellNews() {
    const auto goesOn = [this] { return !isRetired() && target; };
    if (onWaypoint.call && motion) {
        // The count can fall when a path runs backwards or starts over; following it down lets the
        // points be told again.
        waypointsTold_ = std::min(waypointsTold_, motion->waypointsReached());
        while (goesOn() && waypointsTold_ < motion->waypointsReached()) {
            tell(onWaypoint, waypointsTold_++);
        }
    }
    while (onPlay.call && goesOn() && playsTold_ < playsDone_) {
        // Counted before the call, so that a restart from inside the callback keeps its zeroed
        // count.
        ++playsTold_;
        tell(onPlay);
    }
    if (complete_ && goesOn()) {
        // Retired first, so the job is already over while its completion call runs.
        retire();
        tell(std::move(onComplete));
    }
}

} // namespace engine
