/*
 * Keeps a number within a range and shows it as a filled share and a handle position. A press or
 * drag is turned into a value by its place along the node's width, and then goes through the same
 * setter as a value from code, which clamps, redraws and emits only a real change.
 */
#include "engine/widgets/Slider.h"

#include "engine/input/HitTest.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

ENGINE_COMPONENT(Slider, "Slider");

void Slider::describe(Schema& schema) {
    Control::describe(schema);
    schema.optional("value", &Slider::value_);
    schema.optional("minValue", &Slider::minValue);
    schema.optional("maxValue", &Slider::maxValue);
    schema.optional("fill", &Slider::fill);
    schema.optional("handle", &Slider::handle);
}

void Slider::onCreate() {
    setValue(value_);
}

void Slider::setValue(float value) {
    // A value not above `minValue`, NaN included, becomes `minValue`.
    const float before = std::exchange(value_, value > minValue ? std::min(value, maxValue) : minValue);
    // Drawn even when nothing changed, since on creation the value may be in range but not yet
    // shown.
    showValue();
    if (value_ != before) {
        changed.emit(value_);
    }
}

void Slider::onPointerDown(const Pointer& pointer) {
    follow(pointer);
}

void Slider::onDragMove(const Pointer& pointer) {
    follow(pointer);
}

void Slider::follow(const Pointer& pointer) {
    const Box track = node().rect();
    const std::optional<Vec2> local = screenToLocal(node(), pointer.position);
    if (local && track.size().x > 0 && canAct()) {
        // On a track from -100 to 100, x = 50 gives a share of 150 / 200 = 0.75. Past an edge the
        // share leaves 0 to 1, and `setValue` clamps the result.
        setValue(mix(minValue, maxValue, (local->x - track.min.x) / track.size().x));
    }
}

void Slider::showValue() {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill) {
        fill->fillAmount = share;
    }
    if (handle) {
        const Box track = node().rect();
        handle->setLocalPosition({mix(track.min.x, track.max.x, share), handle->localPosition().y});
    }
}

} // namespace engine
