/*
 * Moves items between holders by changing their parent. A drag lifts the item to its holder's
 * parent and stops it catching the pointer, so that a DropZone underneath can notice the pointer
 * and write itself into Hold. onDragEnd then puts the item there.
 */
#include "effects/drag/DropZone.h"

#include "engine/ui/Canvas.h"

namespace lessons {

ENGINE_COMPONENT(Draggable, "Draggable");
ENGINE_COMPONENT(DropZone, "DropZone");

void Draggable::describe(Schema& schema) {
    schema.optional("Hold", &Draggable::Hold);
}

void Draggable::onDragBegin(const Pointer& /*pointer*/) {
    origin_ = node().parent();
    if (origin_ && origin_->parent()) {
        node().setParent(origin_->parent());
    }
    node().getOrAdd<CanvasGroup>().catchesPointer = false;
}

void Draggable::onDragMove(const Pointer& pointer) {
    node().setPosition(screenToWorld(node(), pointer.position));
}

void Draggable::onDragEnd(const Pointer& /*pointer*/) {
    // Hold is not cleared, so a later drag that enters no zone lands in the same one again.
    node().setParent(Hold ? Hold : origin_);
    node().getOrAdd<CanvasGroup>().catchesPointer = true;
}

void DropZone::onPointerEnter(const Pointer& pointer) {
    if (const Ref<Draggable> item = pointer.dragged ? pointer.dragged->get<Draggable>() : nullptr) {
        Drag = item;
        item->Hold = node();
    }
}

} // namespace lessons
