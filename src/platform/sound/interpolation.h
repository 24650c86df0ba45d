#pragma once

namespace platform {

/// The sound at `t`, from 0 to 1, between the samples `b` and `c`. It follows a Catmull-Rom curve through their
/// neighbours: straight lines would make low-rate speech hiss.
inline float interpolated(float a, float b, float c, float d, float t) {
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace platform
