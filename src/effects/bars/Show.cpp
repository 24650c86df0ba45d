/*
 * Paints the eggs dark at the start and lights them by score. Eggs are not darkened again later,
 * so getPercent must run after onStart.
 */
#include "effects/bars/Show.h"

namespace lessons {
namespace {
constexpr float kTwoEggsPercent = 30;
constexpr float kAllEggsPercent = 90;
constexpr Color kDark{0, 0, 0};
constexpr Color kLit{1, 1, 1};
} // namespace

ENGINE_COMPONENT(Show, "Show");

void Show::describe(Schema& schema) {
    schema.required("eggs", &Show::eggs);
}

void Show::onStart() {
    for (int egg = 0; egg < eggs.count(); ++egg) {
        paint(egg, kDark);
    }
}

void Show::getPercent(float vsize) {
    for (int egg = 0; egg < eggs.count(); ++egg) {
        // At 45 eggs 0 and 1 light up; at 29 just egg 1.
        if (egg == 1 || vsize >= (egg == 0 ? kTwoEggsPercent : kAllEggsPercent)) {
            paint(egg, kLit);
        }
    }
}

void Show::paint(int egg, Color color) {
    eggs[egg]->get<Image>()->color = color;
}

} // namespace lessons
