/*
 * Fires at one of a row of targets by placing a single shooter under it, and sets the row up again
 * for the next round.
 */
#include "effects/balls/Shoot.h"

#include "core/config.h"
#include "core/nodeLists.h"
#include "effects/balls/Ball.h"

namespace lessons {

namespace {
constexpr Vec3 kBelowTarget{0, -150};
} // namespace

ENGINE_COMPONENT(Shoot, "Shoot");

void Shoot::describe(Schema& schema) {
    schema.required("targets", &Shoot::targets);
    schema.required("shoot", &Shoot::shoot);
}

void Shoot::onStart() {
    shoot->hide();
    // Target i goes back to `poss[i]`, so the order of `targets` must not change afterwards.
    poss = localPositionsOf(targets);
}

void Shoot::play(int stt) {
    // A target at (100, 200) puts the shooter at (100, 50).
    shoot->setLocalPosition(targets[stt]->localPosition() + kBelowTarget);
    shoot->show();
    shoot->get<Animator>()->play("Fire");
    // The target reacts only after the delay, when the shooter disappears.
    after(config::Delay, [this, stt] {
        targets[stt]->get<Animator>()->restart("Fire");
        shoot->hide();
    });
}

void Shoot::changePos() {
    shoot->hide();
    for (int i = 0; i < targets.count(); ++i) {
        Node& target = *targets[i];
        target.setLocalPosition(poss[i]);
        target.get<Ball>()->Reset();
        target.show();
        target.get<Animator>()->restart("none");
    }
}

void Shoot::posOut() {
    parkAll(targets);
}

} // namespace lessons
