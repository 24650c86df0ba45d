#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Node;

/// The mouse or the finger. Positions are screen pixels, origin at the bottom left.
struct Pointer {
    Vec2 position;
    Vec2 delta; ///< Since the last event.
    Vec2 pressPosition;
    Ref<Node> over;    ///< The node of the topmost graphic under it.
    Ref<Node> dragged; ///< The node that handles the drag under way.
};

enum class Key { Escape, Enter, Backspace, Space, Left, Right, Up, Down, A, B, D, S, W, Z };

// For components that ask in `onFrame` and do not wait for an event.
namespace input {

const Pointer& pointer();
bool isPointerDown();
/// In this frame.
bool wasPointerPressed();
bool wasPointerReleased();
bool isKeyDown(Key key);
bool wasKeyPressed(Key key);
/// What was typed in this frame.
const std::string& typedText();
/// Starts or stops the typing of text and, where there is one, the on-screen keyboard.
void setTyping(bool typing);
bool hasFocus();

/// The node of the topmost graphic that catches the pointer there.
Ref<Node> graphicAt(Vec2 screen);
/// The node of the topmost collider there.
Ref<Node> colliderAt(Vec2 screen);

} // namespace input
} // namespace engine
