/*
 * Starts an endless effect when its node is shown and ends it when the node is hidden.
 * `EnableImage` runs the `blink` routine, and the other kind tweens the outline's alpha.
 */
#include "effects/scenery/PlayConfiguredTween.h"

#include "engine/ui/Outline.h"

namespace lessons {

ENGINE_COMPONENT(PlayConfiguredTween, "PlayConfiguredTween");

void PlayConfiguredTween::describe(Schema& schema) {
    schema.optional("tweenKind", &PlayConfiguredTween::tweenKind).choices("Outline EnableImage");
    schema.optional("delayTime", &PlayConfiguredTween::delayTime);
    schema.optional("delayTimeEnableImage", &PlayConfiguredTween::delayTimeEnableImage);
}

void PlayConfiguredTween::onShow() {
    if (tweenKind == TweenKind::EnableImage) {
        run(blink());
        return;
    }
    // Read before the fade changes it. `onHide` puts it back, or the next show would take a
    // half-faded value for the full one.
    fullAlpha_ = outlineAlpha();
    fading_ = tween::value(this, fullAlpha_, 0, delayTime, [this](float alpha) { outlineAlpha() = alpha; });
    fading_.ease(Ease::OutQuad).forever();
}

void PlayConfiguredTween::onHide() {
    stopRoutines();
    if (fading_.isActive()) {
        fading_.cancel();
        outlineAlpha() = fullAlpha_;
    }
}

// Returns a reference into the component, so the same call serves to read and to write. A node
// without an `Outline` must have a label.
float& PlayConfiguredTween::outlineAlpha() const {
    const Ref<Outline> outline = get<Outline>();
    return outline ? outline->color.a : get<Label>()->outlineColor.a;
}

Routine PlayConfiguredTween::blink() {
    // Starts dark: at the default 0.35 the image is off until 0.35 seconds and on until 0.7. Only
    // `stopRoutines` ends the loop.
    for (bool isLit = false;; isLit = !isLit) {
        get<Image>()->setAlpha(isLit ? 1 : 0);
        co_await waitSeconds(delayTimeEnableImage);
    }
}

} // namespace lessons
