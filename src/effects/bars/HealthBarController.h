#pragma once

#include "core/Prelude.h"
#include "engine/widgets/ProgressBar.h"

namespace lessons {

/// Shows a vocabulary lesson's progress on the progress bar of its own node.
class HealthBarController final : public Component {
public:
    void setHealth(float health) { slider->setPercent(health); }

private:
    void onCreate() override { slider = get<ProgressBar>(); }
    void onStart() override { setHealth(0); }

    Ref<ProgressBar> slider;
};

} // namespace lessons
