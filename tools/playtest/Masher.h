#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <random>

namespace playtest {

class Driver;

/// A toddler at the screen. Its dice are its own, so it does not change what the lesson draws.
class Masher {
public:
    Masher(Driver& driver, std::uint64_t seed) : driver_(driver), dice_(seed) {}

    /// A tap, a quick pair of taps, a drag or a swipe.
    void act();
    /// Mostly short, now and then long enough for a lesson to move on by itself.
    float restSeconds();

private:
    float between(float from, float to);
    bool happens(float chance) { return between(0, 1) < chance; }
    engine::Vec2 anywhere();
    engine::Vec2 somethingTappable();
    engine::Vec2 somewhereToDrop();

    Driver& driver_;
    std::mt19937_64 dice_;
};

} // namespace playtest
