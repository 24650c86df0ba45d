#include "effects/pointer/InteractiveItem.h"

#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(InteractiveItem, "InteractiveItem");

void InteractiveItem::onPointerDown(const Pointer& pointer) {
    // A mouse that stays here between two strokes does not enter again, as a finger does.
    onEnter = true;
    dispatch(LearnEvent::EVENTITEMSCHECK, Payload::of(pointer));
}

void InteractiveItem::onDragBegin(const Pointer& pointer) {
    dispatch(LearnEvent::EVENTITEMSSTEP, Payload::of(pointer));
}

void InteractiveItem::onDragMove(const Pointer& pointer) {
    dispatch(LearnEvent::SOUNDEFFECT, Payload::of(pointer));
}

void InteractiveItem::onDragEnd(const Pointer& pointer) {
    dispatch(LearnEvent::BALLONSBOOM, Payload::of(pointer));
}

} // namespace lessons
