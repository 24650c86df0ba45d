#include "delivery/boot/SmoothLoader.h"

#include <algorithm>

namespace lessons {
namespace {

constexpr int kStepsPerFrame = 2;
constexpr float kAsGoodAsFull = 0.99999F;

} // namespace

ENGINE_COMPONENT(SmoothLoader, "SmoothLoader");

void SmoothLoader::describe(Schema& schema) {
    schema.required("slider", &SmoothLoader::slider);
    schema.optional("progressAnimationMultiplier", &SmoothLoader::progressAnimationMultiplier);
}

void SmoothLoader::onStart() {
    current_ = target_ = 0;
    slider->setValue(0);
    load_ = scenes().loadByIndex(scenes().activeIndex() + 1, {.additive = true, .inBackground = true, .held = true});
}

void SmoothLoader::onFrame() {
    if (load_.isDone()) {
        return;
    }
    const float longestStep = progressAnimationMultiplier * gameClock().frameSeconds();
    for (int step = 0; step < kStepsPerFrame; ++step) {
        target_ = load_.progress() / SceneLoad::kReadProgress;
        current_ = std::min(target_, current_ + longestStep);
        slider->setValue(current_);
    }
    if (current_ >= kAsGoodAsFull) {
        load_.release();
    }
}

} // namespace lessons
