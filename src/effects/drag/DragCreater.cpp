/*
 * Moves an answer with the pointer and judges it where it is dropped. Both handlers do nothing
 * unless Gamelock is true. A drop that counts hides the node and sends it on EVENTITEMSSTEP; any
 * other returns it to oldPos.
 */
#include "effects/drag/DragCreater.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "engine/ui/Canvas.h"

namespace lessons {

ENGINE_COMPONENT(DragCreater, "DragCreater");

void DragCreater::describe(Schema& schema) {
    schema.optional("oldPos", &DragCreater::oldPos);
    schema.optional("target", &DragCreater::target);
    schema.optional("id", &DragCreater::id);
    schema.optional("isOpenDrag", &DragCreater::isOpenDrag);
    schema.optional("MAX", &DragCreater::MAX);
}

void DragCreater::onDragMove(const Pointer& pointer) {
    if (ZQKEvent::Gamelock) {
        node().setPosition(screenToWorld(node(), pointer.position));
    }
}

void DragCreater::onDragEnd(const Pointer& /*pointer*/) {
    if (!ZQKEvent::Gamelock) {
        return;
    }
    if (target) {
        Distance = distance(node().position(), target->position());
    }
    // The !isDrag on the right still reads the result of the previous drop. A distance of exactly
    // MAX is too far: with 180, 179 counts and 180 does not.
    isDrag = target && Distance < MAX && !isDrag && isOpenDrag;
    if (isDrag) {
        node().hide();
        dispatch(LearnEvent::EVENTITEMSSTEP, node());
    } else {
        node().setAnchoredPosition(oldPos);
    }
}

} // namespace lessons
