/*
 * Moves its node along waypoints and switches animator states on the way. `onStart` picks the walk
 * from `Type`, and a value outside the enum leaves the node still. `ThreeLegs` reads three entries
 * of `vectorgo`, and the other walks read just the first.
 */
#include "effects/motion/ManyMove.h"

#include "core/config.h"

namespace lessons {

namespace {
constexpr float kFirstLegSeconds = 2;
constexpr float kFirstStateSeconds = 2;
} // namespace

ENGINE_COMPONENT(ManyMove, "ManyMove");

void ManyMove::describe(Schema& schema) {
    schema.optional("Type", &ManyMove::Type);
    schema.required("vectorgo", &ManyMove::vectorgo);
    schema.optional("status", &ManyMove::status);
    schema.optional("time", &ManyMove::time);
}

void ManyMove::onStart() {
    switch (Type) {
    case ThreeLegs:
        walkThreeLegs();
        break;
    case OneLeg:
        after(time, [this] { walkOneLeg(kFirstLegSeconds, true); });
        break;
    case LongLeg:
        // With `time` at 2 the figure waits 2 seconds and walks for 4. The count is tested because
        // `playState(1)` reads the second entry of `status`.
        after(time, [this] { walkOneLeg(kFirstLegSeconds + time, status.count() == 2); });
        break;
    default:
        break;
    }
}

void ManyMove::walkThreeLegs() {
    tween::moveRect(node(), vectorgo[0], kFirstLegSeconds);
    // All three legs are queued at once, and the delays keep them from overlapping: this one
    // starts after 2 seconds, and the third when this one ends.
    tween::moveRect(node(), vectorgo[1], config::MOVE).after(kFirstLegSeconds);
    tween::moveRect(node(), vectorgo[2], config::MOVE).after(kFirstLegSeconds + config::MOVE).then(this, [this] {
        playState(0);
        after(kFirstStateSeconds, [this] { playState(1); });
    });
}

void ManyMove::walkOneLeg(float seconds, bool changesState) {
    playState(0);
    const Tween walk = tween::moveRect(node(), vectorgo[0], seconds);
    if (changesState) {
        walk.then(this, [this] { playState(1); });
    }
}

void ManyMove::playState(int index) {
    // Without an animator `status` is not read, so it may then be empty.
    if (const auto animator = get<Animator>()) {
        animator->play(status[index]);
    }
}

} // namespace lessons
