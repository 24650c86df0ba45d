#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class Key {
    Other,
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F11,
    Character
};

/// The mouse's main button and the first finger are one pointer.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        FingerDown, ///< Any finger, the first too. It has no position.
        FingerUp,
        KeyDown,
        KeyUp,
        Text,
        Resized,
        Exposed, ///< The window must be drawn again.
        Minimized,
        Restored,
        FocusGained,
        FocusLost,
        Quit,
    };

    Kind kind = Kind::PointerMove;
    float x = 0; ///< The pointer, in the display's pixels from its left edge.
    float y = 0; ///< The pointer, in the display's pixels down from its top edge.
    Key key = Key::Other;
    std::string text; ///< UTF-8: what was typed, or for `Key::Character` the key's own lower-case character.
    bool alt = false; ///< For a key: whether an Alt key was held.
};

class Input {
public:
    virtual ~Input() = default;

    /// Takes the oldest event, if there is one.
    virtual std::optional<InputEvent> poll() = 0;

    /// Sleeps until an event is ready or the time is over.
    virtual void wait(double seconds) = 0;

    /// Starts or stops `Text` events and, where there is one, the on-screen keyboard.
    virtual void setTyping(bool typing) = 0;
};

/// The events of the window that `openWindow` made.
std::unique_ptr<Input> openWindowInput();

/// Delivers only what is pushed into it, and never sleeps.
class QueuedInput final : public Input {
public:
    void push(InputEvent event);

    std::optional<InputEvent> poll() override;
    void wait(double) override {}
    void setTyping(bool) override {}

private:
    std::deque<InputEvent> events_;
};

} // namespace platform
