/*
 * Plays the sounds of a drag game through one channel. onCreate subscribes to EVENTITEMS, and
 * onStart plays reload. onItem ignores the payload, so whatever is sent there plays incorrect.
 */
#include "effects/drag/MutiDrag.h"

#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(MutiDrag, "MutiDrag");

void MutiDrag::describe(Schema& schema) {
    schema.required("source", &MutiDrag::source);
    schema.optional("incorrect", &MutiDrag::incorrect);
    schema.optional("buttonDrop", &MutiDrag::buttonDrop);
    schema.optional("reload", &MutiDrag::reload);
}

void MutiDrag::onCreate() {
    listen(LearnEvent::EVENTITEMS, &MutiDrag::onItem);
}

void MutiDrag::onStart() {
    source->playClip(reload);
}

void MutiDrag::onItem(const Payload& /*payload*/) {
    source->playClip(incorrect);
}

} // namespace lessons
