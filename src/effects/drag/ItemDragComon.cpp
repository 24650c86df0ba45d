/*
 * Moves an item with the finger and reports drags and drops as events. The item stops catching the
 * pointer as it moves, so that an ItemDropComon beneath it can receive the drop, and catches it
 * again at the end. The target compares the two ids to pick its event.
 */
#include "effects/drag/ItemDragComon.h"

#include "core/events/LearnEvent.h"
#include "engine/scene/Scenes.h"

namespace lessons {

ENGINE_COMPONENT(ItemDragComon, "ItemDragComon");
ENGINE_COMPONENT(ItemDropComon, "ItemDropComon");

void ItemDragComon::describe(Schema& schema) {
    schema.optional("id", &ItemDragComon::id);
}

void ItemDragComon::onStart() {
    canvas_ = node().scene().root().findBelow<Canvas>();
    group_ = node().getOrAdd<CanvasGroup>();
}

void ItemDragComon::onPointerDown(const Pointer& /*pointer*/) {
    posStart = node().localPosition();
}

void ItemDragComon::onDragMove(const Pointer& pointer) {
    // The delta is divided to turn screen pixels into canvas units: at a scale factor of 1.5, 30
    // pixels become 20 units.
    node().setAnchoredPosition(node().anchoredPosition() + pointer.delta / canvas_->scaleFactor());
    group_->catchesPointer = false;
    dispatch(LearnEvent::SOUNDEFFECT, Payload::of(ObjDrag{pointer, node()}));
}

void ItemDragComon::onDragEnd(const Pointer& pointer) {
    group_->catchesPointer = true;
    dispatch(LearnEvent::BALLONSBOOM, Payload::of(ObjDrag{pointer, node()}));
}

void ItemDropComon::describe(Schema& schema) {
    schema.optional("id", &ItemDropComon::id);
}

void ItemDropComon::onPointerDrop(const Pointer& pointer) {
    if (const Ref<ItemDragComon> item = pointer.dragged ? pointer.dragged->get<ItemDragComon>() : nullptr) {
        dispatch(item->id == id ? LearnEvent::EVENTGAME : LearnEvent::LOADVIDEO, Payload::of(ObjDrop{pointer, node()}));
    }
}

} // namespace lessons
