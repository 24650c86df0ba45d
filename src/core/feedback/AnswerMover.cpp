/*
 * Binds the fields that movers share and announces an answer's arrival on the event bus.
 */
#include "core/feedback/AnswerMover.h"

#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"

namespace lessons {

void AnswerMover::describe(Schema& schema) {
    schema.optional("typeTween", &AnswerMover::typeTween);
    schema.required("beginPos", &AnswerMover::beginPos);
    schema.required("endPos", &AnswerMover::endPos);
}

void AnswerMover::announce(int index) {
    // Stored first, because listeners run inside the trigger and may read it.
    ZQKEvent::CountSound = index;
    EventManager::TriggerEvent(ZQKEvent::EFFECTSTAR);
}

} // namespace lessons
