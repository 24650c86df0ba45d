/*
 * Starts endless fade-ins once in onStart and leaves the rest to the tweens; one kind of Glow also
 * shakes and then hides its node.
 */
#include "effects/glows/glows.h"

#include "core/feedback/motions.h"

namespace lessons {

namespace {
constexpr Vec3 kShake{5, 0};
constexpr int kShakes = 5;
} // namespace

ENGINE_COMPONENT(Glow, "Glow");

void Glow::describe(Schema& schema) {
    schema.optional("type", &Glow::type);
    schema.optional("S", &Glow::S);
    schema.optional("Loop", &Glow::Loop);
}

void Glow::onStart() {
    // The fade names only its target, so the picture has to be made clear first.
    setAlpha(node(), 0);
    tween::fade(node(), 1, Loop).ease(Ease::InSine).after(Loop / 2).forever();
    if (type == ShakesAndGoes) {
        // The fade has no end, so this tween takes the node away, after five runs of S seconds
        // each.
        tween::moveRect(node(), node().localPosition() + kShake, S).repeat(kShakes).then(this, [this] {
            node().hide();
        });
    }
}

ENGINE_COMPONENT(GlowByDelay, "GlowByDelay");

void GlowByDelay::describe(Schema& schema) {
    schema.optional("time", &GlowByDelay::time);
    schema.optional("delay", &GlowByDelay::delay);
}

void GlowByDelay::onStart() {
    fadeInAfresh(node(), delay, time).ease(Ease::InSine).forever();
}

} // namespace lessons
