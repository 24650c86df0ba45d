/*
 * One event lays a copy of an item on the canvas and another removes it, with `copy_` as the link
 * between the two. `OpenInput` is separate and sets one shared flag.
 */
#include "developer/demos/testDrag.h"

#include "core/BrigeTween.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "effects/drag/DragCreater.h"
#include "engine/scene/Scenes.h"

namespace lessons::developer {

ENGINE_COMPONENT(testDrag, "testDrag");
ENGINE_COMPONENT(OpenInput, "OpenInput");

void testDrag::onStart() {
    listen(LearnEvent::EVENTITEMS, &testDrag::onItem);
    listen(LearnEvent::EVENTITEMSSTEP, &testDrag::onDrop);
}

void testDrag::onItem(const Payload& payload) {
    const Ref<Node> item = payload.node();
    // The event also carries payloads of other kinds, such as a `BundleOpening`.
    if (!item) {
        return;
    }
    copy_ = item->clone(scenes().findNode("Canvas"));
    copy_->setPosition(item->position());
    copy_->setLocalScale(item->localScale());
    copy_->sendToBack();
    if (const auto drag = copy_->get<DragCreater>(); drag && drag->target) {
        // Sent back after the copy, so it ends up behind it where the two are siblings.
        drag->target->sendToBack();
    }
}

void testDrag::onDrop(const Payload& /*payload*/) {
    BrigeTween::Kill(copy_);
}

void OpenInput::onStart() {
    ZQKEvent::Gamelock = true;
}

} // namespace lessons::developer
