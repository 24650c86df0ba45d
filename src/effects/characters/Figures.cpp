/*
 * Plays named moves on a figure and scales figures to the shape of the screen.
 */
#include "effects/characters/Figures.h"

#include "engine/ui/Canvas.h"

namespace lessons {

namespace {

// Height divided by width, as in factorFor.
constexpr float kAuthoredAspect = 0.5622189F;

} // namespace

ENGINE_COMPONENT(CallBone, "CallBone");
ENGINE_COMPONENT(FixSizeSkeleton, "FixSizeSkeleton");

void showMove(Node& figure, std::string_view name) {
    if (const auto animator = figure.get<Animator>()) {
        animator->play(name);
    }
    if (const auto skeleton = figure.get<Skeleton>()) {
        skeleton->play(name);
    }
}

void CallBone::describe(Schema& schema) {
    schema.operation("Play", &CallBone::Play);
}

void FixSizeSkeleton::describe(Schema& schema) {
    schema.optional("onFix", &FixSizeSkeleton::onFix);
}

// A 2000 by 1000 screen gives 0.5 / 0.562, about 0.89; a square one gives about 1.78.
float FixSizeSkeleton::factorFor(Vec2 screen) {
    return screen.y / screen.x / kAuthoredAspect;
}

void FixSizeSkeleton::onCreate() {
    if (onFix) {
        const float factor = factorFor(kScreenSize);
        // Multiplies the authored scale instead of replacing it, and leaves z alone.
        node().setLocalScale(node().localScale() * Vec3(factor, factor, 1));
    }
}

} // namespace lessons
