/*
 * Runs small motions that begin in `onStart`. Fixed ones repeat through `forever`, while
 * `MoveXLoop` and `Swim` start each leg from the end of the one before, which lets them draw a new
 * random target. `scaleOther` hands its node to `sway` once.
 */
#include "effects/motion/idleMotions.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/config.h"
#include "effects/balls/Ball.h"

namespace lessons {

namespace {
constexpr Vec3 kFullTurn{0, 0, 360};
constexpr int kDartReach = 70;
constexpr float kBreathFactor = 1.2F;
constexpr int kSwimReachX = 320;
constexpr int kSwimReachY = 200;

float eitherWayWithin(int reach) {
    const float way = randomInt(0, reach);
    return ShuffleArray::randomBoolean() ? way : -way;
}
} // namespace

ENGINE_COMPONENT(MoveCricle, "MoveCricle");

void MoveCricle::onStart() {
    tween::turnBy(node(), kFullTurn, config::CHANGE).forever();
}

ENGINE_COMPONENT(MoveXLoop, "MoveXLoop");

void MoveXLoop::onCreate() {
    // Saved before any motion starts. Each dart is measured from this x, so the node does not
    // drift away over time.
    PosX = node().localPosition().x;
}

void MoveXLoop::onStart() {
    dartOut();
}

void MoveXLoop::dartOut() {
    // With `PosX` at 100 the target lies between 30 and 170.
    const float x = PosX + randomInt(-kDartReach, kDartReach);
    tween::moveLocalX(node(), x, config::Delay).then(this, [this] { dartBack(); });
}

void MoveXLoop::dartBack() {
    tween::moveLocalX(node(), PosX, config::Delay).then(this, [this] { dartOut(); });
}

ENGINE_COMPONENT(scaleOther, "scaleOther");

void scaleOther::onStart() {
    sway(node());
}

ENGINE_COMPONENT(scaleLoop, "scaleLoop");

void scaleLoop::describe(Schema& schema) {
    schema.optional("Delay", &scaleLoop::Delay);
}

void scaleLoop::onStart() {
    oldPos = node().localScale();
    node().hide();
    after(Delay, [this] { begin(); });
}

void scaleLoop::begin() {
    node().show();
    // The factor applies to the node's own scale: one that rests at 0.5 breathes between 0.5 and
    // 0.6.
    tween::scale(node(), oldPos * kBreathFactor, config::Delay).ease(BrigeTween::ProTween).pingPong().forever();
}

ENGINE_COMPONENT(Swim, "Swim");

void Swim::describe(Schema& schema) {
    schema.optional("_oldPos", &Swim::_oldPos);
    schema.optional("TIMEMAX", &Swim::TIMEMAX);
}

void Swim::onStart() {
    swim();
}

void Swim::swim() {
    const Vec3 offset{eitherWayWithin(kSwimReachX), eitherWayWithin(kSwimReachY)};
    // The time comes from the target's distance to the middle, not from the leg's real length. An
    // offset of (240, -180) is 300 units long, which at 40 gives 7.5 seconds. `TIMEMAX` must not
    // be zero.
    tween::moveRect(node(), _oldPos + offset, length(offset) / TIMEMAX).ease(BrigeTween::ProTween).then(this, [this] {
        swim();
    });
}

void Swim::PauseGo() {
    // The current leg has to go first. Left running, it would start its own next leg, and two
    // chains would then pull at the node.
    tween::cancel(node());
    after(config::CHANGE, [this] { swim(); });
}

} // namespace lessons
