/*
 * Sends the touched node out as an event, on one channel for steps and another for checks.
 */
#include "core/relays/ItemRelays.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"

namespace lessons {

namespace {

void reportStep(Node& item) {
    // The flag is only read here, so one item can report again and again while it is true.
    if (ZQKEvent::Gamelock) {
        dispatch(LearnEvent::EVENTITEMSSTEP, item);
    }
}

} // namespace

ENGINE_COMPONENT(ItemClickStep, "ItemClickStep");
ENGINE_COMPONENT(LearnTween::Touch, "LearnTween.Touch");
ENGINE_COMPONENT(ItemCheck, "ItemCheck");
ENGINE_COMPONENT(TouchWorm, "TouchWorm");

void ItemClickStep::onTap(const Pointer& /*pointer*/) {
    reportStep(node());
}

void LearnTween::Touch::onColliderDown(const Pointer& /*pointer*/) {
    reportStep(node());
}

void ItemCheck::onTap(const Pointer& /*pointer*/) {
    // Skips `reportStep` and its flag on purpose: this channel works at any time.
    dispatch(LearnEvent::EVENTITEMSCHECK, node());
}

void TouchWorm::describe(Schema& schema) {
    schema.optional("id", &TouchWorm::id);
}

} // namespace lessons
