/*
 * Shows a percentage as the filled share of an image and as rounded text, either of which may be
 * absent.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(ProgressBar, "ProgressBar");

void ProgressBar::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.required("fill", &ProgressBar::fill);
    schema.optional("label", &ProgressBar::label);
    schema.optional("percent", &ProgressBar::percent_);
    schema.operation("setPercent", &ProgressBar::setPercent);
}

void ProgressBar::onCreate() {
    // Brings the image and the label in line with the scene's value.
    setPercent(percent_);
}

void ProgressBar::setPercent(float percent) {
    constexpr float kFull = 100;
    percent_ = percent;
    // Anything not above 0, NaN included, shows as 0, and 130 shows as 100. A value of 42.4 fills
    // 0.424 and reads "42%".
    const float shown = percent > 0 ? std::min(percent, kFull) : 0;
    if (fill) {
        fill->fillAmount = shown / kFull;
    }
    if (label) {
        label->setText(concat(roundToInt(shown), "%"));
    }
}

} // namespace engine
