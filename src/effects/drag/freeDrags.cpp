/*
 * Moves nodes after the pointer: one keeps the grab offset and depth taken at collider down for
 * each later drag, while the other jumps straight to the pointer's world point.
 */
#include "effects/drag/freeDrags.h"

namespace lessons {

ENGINE_COMPONENT(Drag, "Drag");
ENGINE_COMPONENT(ZumblyDrag, "ZumblyDrag");

void Drag::onStart() {
    myMainCamera = Camera::main();
}

void Drag::onColliderDown(const Pointer& pointer) {
    // Set before the offset, since onPlane puts this depth into its result.
    dragPlane = node().position().z;
    offset = node().position() - onPlane(pointer);
}

void Drag::onColliderDrag(const Pointer& pointer) {
    node().setPosition(onPlane(pointer) + offset);
}

Vec3 Drag::onPlane(const Pointer& pointer) const {
    const Vec3 seen = myMainCamera ? myMainCamera->screenToWorld(pointer.position) : screenToWorld(pointer.position);
    return {seen.x, seen.y, dragPlane};
}

void ZumblyDrag::onDragMove(const Pointer& pointer) {
    node().setPosition(screenToWorld(pointer.position));
}

} // namespace lessons
