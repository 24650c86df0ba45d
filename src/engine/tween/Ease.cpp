/*
 * Turns a share of time into an eased share of the way. `eased` settles the ends, Linear and
 * out-of-range values itself, then splits the enum value into a family and one of three variants.
 * Only the "in" curves are stored; the others come from flipping them in time and value.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

float outBounce(float t) {
    constexpr float kSteepness = 7.5625F;
    struct Hop {
        float end;
        float middle;
        float low;
    };
    constexpr Hop kHops[] = {{1, 0, 0}, {2, 1.5F, 0.75F}, {2.5F, 2.25F, 0.9375F}, {2.75F, 2.625F, 0.984375F}};
    constexpr float kSpan = 2.75F;
    for (const Hop& hop : kHops) {
        if (t * kSpan <= hop.end) {
            // At t = 0.5 the scaled time is 1.375, so the second hop applies: 7.5625 * (0.5 -
            // 0.5455)^2 + 0.75 is about 0.766.
            const float fromMiddle = t - hop.middle / kSpan;
            return kSteepness * fromMiddle * fromMiddle + hop.low;
        }
    }
    return 1;
}

constexpr float kOvershoot = 1.70158F;

/// The "in" curve of each family, in the order of `Ease`. The "out" and "in-out" curves are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * 2 * kPi / 3); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return 1 - outBounce(1 - t); },
};
constexpr int kCurvesPerFamily = 3;

} // namespace

float eased(Ease ease, float time) {
    // Keeps the ends exact, since the exponential curve alone would give 2^-10 at 0.
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear) {
        return time;
    }
    if (ease < Ease::InSine || ease > Ease::InOutBounce) {
        ease = Ease::OutQuad;
    }
    // InOutCubic is 10, less 2 for InSine gives 8: family 2, variant 2.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / kCurvesPerFamily];
    switch (index % kCurvesPerFamily) {
    case 0:
        return in(time);
    case 1:
        return 1 - in(1 - time);
    default:
        return time < 0.5F ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace engine
