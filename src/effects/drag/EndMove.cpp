#include "effects/drag/EndMove.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"

namespace lessons {

ENGINE_COMPONENT(EndMove, "EndMove");

void EndMove::describe(Schema& schema) {
    schema.optional("Id", &EndMove::Id);
    schema.optional("Male", &EndMove::Male);
}

void EndMove::onPointerEnter(const Pointer& /*pointer*/) {
    if (ZQKEvent::isEndDrag) {
        logDebug(node().name());
        dispatch(LearnEvent::EVENTITEMS, node());
    }
}

void EndMove::onTriggerEnter(Node& other) {
    logDebug(other.name());
}

} // namespace lessons
