/*
 * Answers questions about input by passing them on to the input system, the platform's input
 * service or a new hit test. What happened in this frame comes from a record that is cleared when
 * the next frame begins.
 */
#include "engine/input/Input.h"

#include "engine/World.h"
#include "engine/input/HitTest.h"
#include "engine/input/InputSystem.h"
#include "engine/input/fingers.h"
#include "platform/Services.h"

namespace engine::input {

const Pointer& pointer() {
    return inputSystem().router().pointer();
}

bool isPointerDown() {
    return inputSystem().router().isDown();
}

int fingerCount() {
    return inputSystem().fingerCount();
}

bool wasPointerPressed() {
    return inputSystem().thisFrame().pointerPressed;
}

bool wasPointerReleased() {
    return inputSystem().thisFrame().pointerReleased;
}

bool isKeyDown(Key key) {
    return inputSystem().keysDown().contains(key);
}

bool wasKeyPressed(Key key) {
    return inputSystem().thisFrame().keysPressed.contains(key);
}

const std::string& typedText() {
    // Refers to the frame's own record, so copy the text to keep it longer.
    return inputSystem().thisFrame().typed;
}

void setTyping(bool typing) {
    World::current().services().input->setTyping(typing);
}

bool hasFocus() {
    return inputSystem().hasFocus();
}

Ref<Node> graphicAt(Vec2 screen) {
    // Each call gathers graphics and colliders afresh, so repeated calls in one frame repeat that
    // work.
    return HitTest().graphicAt(screen);
}

Ref<Node> colliderAt(Vec2 screen) {
    return HitTest().colliderAt(screen);
}

} // namespace engine::input
