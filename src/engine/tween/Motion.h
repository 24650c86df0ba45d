#pragma once

namespace engine {

/// What a tween does to its target, apart from when.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the start value.
    virtual void begin() = 0;
    /// `share` is 0 at the start and 1 at the goal; eases overshoot. `laps` counts the finished plays of an incremental
    /// loop.
    virtual void apply(float share, int laps) = 0;

    virtual void swapEnds() {}
    virtual void makeRelative() {}
    virtual int waypointsReached() const { return 0; }
};

} // namespace engine
