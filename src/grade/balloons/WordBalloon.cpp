/*
 * Moves a balloon up and down by a fixed step in each frame, and switches its animation between
 * whole and burst. `bongBay` sets a timer that turns `enableFly` on, and `onFrame` moves the
 * balloon while that flag is set.
 */
#include "grade/balloons/WordBalloon.h"

#include <cmath>

namespace lessons::grade {
namespace {

constexpr const char* kWhole = "ballNormal";
constexpr float kBobStep = 0.2F; ///< In each frame.
constexpr float kBobHeight = 20;
constexpr float kWaitUnitSeconds = 0.3F;
constexpr int kShortestWait = 2;
constexpr int kLongestWait = 7;

/// Keeps rounding from making the rise a frame longer than the fall, which would let the balloon drift away.
float toThousandths(float value) {
    return std::round(value * 1000) / 1000;
}

} // namespace

void WordBalloon::describe(Schema& schema) {
    schema.required("txt", &WordBalloon::txt);
    schema.required("bgb", &WordBalloon::bgb);
    schema.optional("offSet", &WordBalloon::offSet);
    schema.optional("id", &WordBalloon::id);
    schema.optional("enableFly", &WordBalloon::enableFly);
    schema.operation("enableThoi", &WordBalloon::enableThoi);
}

void WordBalloon::onCreate() {
    animator().restart(kWhole);
}

void WordBalloon::onStart() {
    animator().restart(kWhole);
}

void WordBalloon::onHide() {
    if (bgb) {
        animator().play(kWhole);
    }
}

void WordBalloon::bongBay() {
    animator().play(kWhole);
    // Two to seven units give a wait of 0.6 to 2.1 seconds, so that the balloons don't bob in
    // step.
    performAfter("enableThoi", kWaitUnitSeconds * static_cast<float>(randomInt(kShortestWait, kLongestWait + 1)));
}

void WordBalloon::onFrame() {
    if (!enableFly) {
        return;
    }
    offSet = toThousandths(offSet + kBobStep);
    // At 0.2 a frame, 100 frames rise to 20 and 100 sink to 40. The next would be 40.2, so that
    // frame starts the bob anew without moving, and the balloon is back at its height.
    if (offSet > 2 * kBobHeight) {
        offSet = 0;
        return;
    }
    node().setLocalPosition(node().localPosition() + Vec3{0, offSet <= kBobHeight ? kBobStep : -kBobStep, 0});
}

} // namespace lessons::grade
