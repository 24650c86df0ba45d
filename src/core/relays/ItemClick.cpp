/*
 * Gives answers two ways in, a tap and a collider press, which meet in `report`. There the input
 * flag is checked, and the click sound and the node are sent out. The flag stays open; closing it
 * is up to the listener.
 */
#include "core/relays/ItemClick.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"

namespace lessons {

ENGINE_COMPONENT(ItemClick, "ItemClick");
ENGINE_COMPONENT(LearnTween::Click, "LearnTween.Click");

void AnswerItem::describe(Schema& schema) {
    schema.optional("id", &AnswerItem::id);
    schema.optional("isNoClick", &AnswerItem::isNoClick);
}

void AnswerItem::onTap(const Pointer& /*pointer*/) {
    report();
}

void AnswerItem::onColliderDown(const Pointer& /*pointer*/) {
    // Without this, an item with both a graphic and a collider could report the same press twice.
    if (!isNoClick) {
        report();
    }
}

void AnswerItem::report() {
    if (ZQKEvent::Gamelock) {
        dispatch(LearnEvent::SOUNDEFFECT, "click");
        dispatch(LearnEvent::EVENTITEMS, node());
    }
}

void ItemClick::onStart() {
    oldPos = node().localPosition();
}

void ItemClick::onPointerEnter(const Pointer& /*pointer*/) {
    if (ZQKEvent::Gamelock) {
        node().bringToFront();
    }
}

} // namespace lessons
