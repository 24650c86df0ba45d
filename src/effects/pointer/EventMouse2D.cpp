/*
 * Performs the bound actions in list order, passing its own node to each, and does nothing if the
 * list is empty.
 */
#include "effects/pointer/EventMouse2D.h"

namespace lessons {

ENGINE_COMPONENT(EventMouse2D, "EventMouse2D");

void EventMouse2D::describe(Schema& schema) {
    schema.optional("PointerDown", &EventMouse2D::PointerDown);
}

void EventMouse2D::onColliderDown(const Pointer& /*pointer*/) {
    for (const Action& action : PointerDown) {
        action.perform(node());
    }
}

} // namespace lessons
