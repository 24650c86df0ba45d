/*
 * Moves one decoration between two places: its authored position, saved at the start, and
 * `posEffect`. It waits hidden at the far end, and each effectScene() puts it back at the
 * beginning and sends it across. The two components differ only in the crossing time.
 */
#include "core/widgets/sweeps.h"

#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "core/feedback/motions.h"

namespace lessons {

namespace {
constexpr float kJumpSeconds = 0.01F;
constexpr float kLeisurelySeconds = 3;
} // namespace

ENGINE_COMPONENT(EffectChange, "EffectChange");
ENGINE_COMPONENT(EffectFast, "EffectFast");

EffectChange::EffectChange() : Sweep(kLeisurelySeconds) {}

EffectFast::EffectFast() : Sweep(config::MOVE) {}

void Sweep::describe(Schema& schema) {
    schema.required("effect", &Sweep::effect);
    schema.required("posEffect", &Sweep::posEffect);
    schema.operation("activeEffect", &Sweep::activeEffect);
    schema.operation("effectScene", &Sweep::effectScene);
}

void Sweep::onStart() {
    // Must be read before the move below, which takes the decoration away from its authored place.
    _PosEffect = effect->localPosition();
    effect->hide();
    moveOnto(effect, posEffect, kJumpSeconds).ease(Ease::OutQuad);
}

void Sweep::activeEffect() {
    effect->show();
}

void Sweep::effectScene() {
    effect->show();
    tween::moveRect(effect, _PosEffect, kJumpSeconds).ease(Ease::OutQuad).then(this, [this] {
        dispatch(LearnEvent::SOUNDEFFECT, lowerCase(effect->name()));
    });
    // Both moves are set up in the same call, so config::Delay has to outlast the 0.01 s jump for
    // the crossing to begin at `_PosEffect`.
    moveOnto(effect, posEffect, crossingSeconds_).ease(Ease::OutQuad).after(config::Delay);
}

} // namespace lessons
