#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Slider.h"

namespace lessons {

/// The boot scene's loader. Its slider glides to the end, and only then does the next scene of the build list appear,
/// beside the boot scene.
class SmoothLoader final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Slider> slider;
    float progressAnimationMultiplier = 0.25F; ///< Half of what the slider may move in a second.

private:
    void onStart() override;
    void onFrame() override;

    float current_ = 0;
    float target_ = 0;
    SceneLoad load_;
};

} // namespace lessons
