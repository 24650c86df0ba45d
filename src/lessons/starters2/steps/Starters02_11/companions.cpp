/*
 * Registers the two companions, and pins the mark to the place the scene gives.
 */
#include "lessons/starters2/steps/Starters02_11/companions.h"

#include "core/feedback/motions.h"

namespace lessons::starters0211 {

namespace {

constexpr float kHoldSeconds = 0.02F;

} // namespace

ENGINE_COMPONENT(SpeakControl, "Starters02_11.SpeakControl");
ENGINE_COMPONENT(checkNoMove, "checkNoMove");

void checkNoMove::describe(Schema& schema) {
    schema.required("Pos", &checkNoMove::Pos);
}

void checkNoMove::check(Ref<Node> mark) {
    // Local positions are copied, so the mark meets `Pos` only when their parents share the same
    // frame.
    mark->setLocalPosition(Pos->localPosition());
    moveOnto(mark, Pos, kHoldSeconds);
}

} // namespace lessons::starters0211
