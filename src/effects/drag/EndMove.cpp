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
    // Only while the lesson takes an answer: a drop during the feedback is no second answer.
    if (ZQKEvent::isEndDrag && ZQKEvent::Gamelock) {
        logDebug(node().name());
        dispatch(LearnEvent::EVENTITEMS, node());
    }
}

void EndMove::onTriggerEnter(Node& other) {
    logDebug(other.name());
}

} // namespace lessons
