/*
 * Drags a node sideways. The beginning of a drag keeps the node's screen height and its offset
 * from the pointer, each move reuses both, and the end hands the node to its animator.
 */
#include "lessons/movers1/Movers01_18/DragMove.h"

#include "core/events/ZQKEvent.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"

namespace lessons::movers01_18 {

ENGINE_COMPONENT(DragMove, "Movers01_18.DragMove");

void DragMove::describe(Schema& schema) {
    schema.operation("start", &DragMove::start);
}

void DragMove::start() {
    if (const auto animator = get<Animator>()) {
        animator->setEnabled(false);
    }
}

// Takes only x from the pointer. The height is the one kept in screenPoint, so moving the pointer
// up or down changes nothing.
Vec3 DragMove::underPointer(const Pointer& pointer) const {
    const Vec3 seen = screenToWorld(node(), {pointer.position.x, screenPoint.y});
    return {seen.x, seen.y, node().position().z};
}

void DragMove::onDragBegin(const Pointer& pointer) {
    ZQKEvent::isEndDrag = false;
    const Vec2 seen = worldToScreen(node(), node().position());
    screenPoint = {seen.x, seen.y, node().position().z};
    // Needs screenPoint set first, as underPointer reads it. Without the offset the node would
    // jump to the pointer.
    offset = node().position() - underPointer(pointer);
}

void DragMove::onDragMove(const Pointer& pointer) {
    node().setPosition(underPointer(pointer) + offset);
}

void DragMove::onDragEnd(const Pointer& /*pointer*/) {
    if (const auto animator = get<Animator>()) {
        animator->setEnabled(true);
        animator->restart("move");
    }
    ZQKEvent::isEndDrag = true;
}

} // namespace lessons::movers01_18
