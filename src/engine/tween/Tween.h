#pragma once

#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace engine {

/// A tween or a delayed call that is under way. Settings chain; a finished or cancelled handle is inert.
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle job) : job_(job) {}

    /// Without one a tween is linear; paths, shakes, from-tweens and incremental loops are out-quad.
    Tween ease(Ease ease) const;
    /// The start value is read when this delay ends.
    Tween after(float seconds) const;
    /// That many plays in all, each from the start value: one delay, one completion. Negative means without end.
    Tween repeat(int plays) const;
    Tween forever() const { return repeat(-1); }
    /// Every second play runs backwards. A play is one way, so there and back is `pingPong().repeat(2)`.
    Tween pingPong() const;
    /// Every play goes on from where the last one ended.
    Tween incremental() const;
    /// Jumps to the given value now, and goes from there to the value that the property had.
    Tween from() const;
    /// The given value is an offset from the start value.
    Tween relative() const;

    /// Called on completion, unless the tween is cancelled or its target or `owner` destroyed. Replaces an earlier one.
    Tween then(Ref<Object> owner, std::function<void()> call) const;
    /// Called at the end of every play, the last included.
    Tween eachPlay(Ref<Object> owner, std::function<void()> call) const;
    /// For a path: called with 0 as it sets out and with i on reaching its i-th point, counted from 1.
    Tween eachWaypoint(Ref<Object> owner, std::function<void(int)> call) const;

    bool isActive() const { return static_cast<bool>(job_); }
    void cancel() const;
    void pause() const;
    void resume() const;
    /// Plays again from the start value, delay included.
    void restart() const;

private:
    Handle job_;
};

/// Calls `call` after that much game time, never inline, unless `owner` is destroyed first.
Tween callAfter(Ref<Object> owner, float seconds, std::function<void()> call);

} // namespace engine
