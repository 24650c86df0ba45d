#pragma once

#include "engine/events/Signal.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Control.h"

namespace engine {

/// A value that runs from the left edge of its node to the right one, set by code or by pressing and dragging.
class Slider final : public Control {
public:
    static void describe(Schema& schema);

    float value() const { return value_; }
    /// Held between `minValue` and `maxValue`.
    void setValue(float value);

    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;
    Ref<Node> handle; ///< A child, which is moved along x.
    Signal<float> changed;

private:
    void onCreate() override;
    void onPointerDown(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;

    void follow(const Pointer& pointer);
    void showValue();

    float value_ = 0; ///< "value" in scenes.
};

} // namespace engine
