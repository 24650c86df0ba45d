#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Draws the eye for as long as it is shown: its outline fades away again and again, or its image blinks.
class PlayConfiguredTween final : public Component {
public:
    enum class TweenKind { Outline, EnableImage };

    static void describe(Schema& schema);

    TweenKind tweenKind = TweenKind::Outline;
    float delayTime = 0.35F;            ///< Seconds of one fade.
    float delayTimeEnableImage = 0.35F; ///< Seconds off, and as many on.

private:
    void onShow() override;
    void onHide() override;

    /// Of the image's `Outline`, or else of the label's own.
    float& outlineAlpha() const;
    Routine blink();

    Tween fading_;
    float fullAlpha_ = 1;
};

} // namespace lessons
