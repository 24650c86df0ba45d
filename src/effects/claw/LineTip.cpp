/*
 * Swings the arm and draws the line to its tip. The Tip component changes typeAction as the claw
 * goes out and returns. The swing runs only at Stop, so the arm keeps its angle while the claw is
 * out.
 */
#include "effects/claw/LineTip.h"

#include <cmath>

namespace lessons {

ENGINE_COMPONENT(LineTip, "LineTip");

void LineTip::describe(Schema& schema) {
    schema.optional("Tip", &LineTip::Tip);
    schema.optional("speed", &LineTip::speed);
    schema.optional("angleMax", &LineTip::angleMax);
    schema.optional("Neo", &LineTip::Neo);
    schema.optional("_rotations", &LineTip::_rotations);
}

void LineTip::onCreate() {
    Tip = Tip ? Tip : node().child(0);
    Neo = Neo ? Neo : node().parent();
    lineRenderer = node().getOrAdd<Polyline>();
    lineRenderer->worldSpace = true;
}

// stt must be a valid index: with the default list, 0 gives -28 degrees and 2 gives 26.2.
void LineTip::setRotation(int stt) {
    node().setRotation({0, 0, _rotations[stt]});
}

void LineTip::onFixedStep() {
    if (speed > 0 && typeAction == TypeDig::Stop) {
        node().setRotation({0, 0, std::sin(gameClock().gameSeconds() * speed) * angleMax});
    }
}

void LineTip::onLateFrame() {
    // Both ends are world positions, which is why onCreate sets worldSpace.
    lineRenderer->points = {node().position(), Tip->position()};
}

} // namespace lessons
