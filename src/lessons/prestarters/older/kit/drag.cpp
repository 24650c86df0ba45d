/*
 * Moves an item with the pointer from an accepted beginning to the end of the same gesture.
 */
#include "lessons/prestarters/older/kit/drag.h"

#include "engine/ui/Canvas.h"

namespace lessons::older {

void HeldDrag::onDragBegin(const Pointer& /*pointer*/) {
    // Runs before `mayDrag`, so it may still affect the answer.
    onAnyBegin();
    held_ = mayDrag();
    if (!held_) {
        return;
    }
    catchPointer(false);
    beginPosition = node().position();
    onBegan();
}

void HeldDrag::onDragMove(const Pointer& pointer) {
    if (held_) {
        node().setPosition(screenToWorld(node(), pointer.position));
    }
}

void HeldDrag::onDragEnd(const Pointer& /*pointer*/) {
    // Cleared before `onEnded` runs, so `isHeld` is already false there.
    if (!std::exchange(held_, false)) {
        return;
    }
    catchPointer(true);
    onEnded();
}

void HeldDrag::catchPointer(bool catches) {
    node().getOrAdd<CanvasGroup>().catchesPointer = catches;
}

} // namespace lessons::older
