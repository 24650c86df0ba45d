#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

/// A bar that fills from 0 to 100 per cent.
class ProgressBar final : public Component {
public:
    static void describe(Schema& schema);

    /// Exactly what was set; only what is shown is held between 0 and 100.
    float percent() const { return percent_; }
    void setPercent(float percent);

    Ref<Image> fill;
    Ref<Label> label; ///< Optional. Shows "42%".

private:
    void onCreate() override;

    float percent_ = 0; ///< "percent" in scenes.
};

} // namespace engine
