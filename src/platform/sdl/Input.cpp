/*
 * Turns SDL's event queue into the program's own input events. Polling takes events off the queue
 * until one has a meaning here and drops those before it; waiting only sleeps until something
 * arrives and leaves it there for the next poll. Pointer positions come out in pixels. Key presses
 * and typed text are separate events, and text is switched on and off on its own.
 */
#include "platform/Input.h"

#include "platform/sdl/Sdl.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

// Searched before the plain characters, so a key listed here never comes as one. Several codes may
// give the same key, as the back button and Escape do.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F11, Key::F11},
};

// Maximizing counts as restoring, since it too can bring back a minimized window. Window events
// not listed are dropped.
constexpr std::pair<SDL_WindowEventID, Kind> kWindowEvents[] = {
    {SDL_WINDOWEVENT_SIZE_CHANGED, Kind::Resized}, {SDL_WINDOWEVENT_EXPOSED, Kind::Exposed},
    {SDL_WINDOWEVENT_MINIMIZED, Kind::Minimized},  {SDL_WINDOWEVENT_RESTORED, Kind::Restored},
    {SDL_WINDOWEVENT_MAXIMIZED, Kind::Restored},   {SDL_WINDOWEVENT_FOCUS_GAINED, Kind::FocusGained},
    {SDL_WINDOWEVENT_FOCUS_LOST, Kind::FocusLost},
};

/// SDL measures the pointer in points, of which a dense screen has fewer than pixels.
InputEvent pointerEvent(Kind kind, Uint32 windowId, int x, int y) {
    // Stays 1 when the window is no longer there, and the position is passed on as it came.
    float density = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int points = 0;
        int pixels = 0;
        SDL_GetWindowSize(window, &points, nullptr);
        SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
        // A window 800 points and 1600 pixels wide has a density of 2, so x = 100 becomes 200. The
        // width alone decides for both directions; the lower limit of 1 keeps the division from
        // being by zero.
        density = static_cast<float>(pixels) / static_cast<float>(std::max(points, 1));
    }
    return {.kind = kind, .x = static_cast<float>(x) * density, .y = static_cast<float>(y) * density};
}

InputEvent keyEvent(Kind kind, const SDL_Keysym& keys) {
    const SDL_Keycode code = keys.sym;
    const bool alt = (keys.mod & KMOD_ALT) != 0;
    for (const auto& [known, key] : kKeys) {
        if (known == code) {
            return {.kind = kind, .key = key, .alt = alt};
        }
    }
    // Printable ASCII after the space, which the table holds. The code names the key and not what
    // it types: A gives "a" with Shift held too.
    if (code > ' ' && code <= '~') {
        return {.kind = kind, .key = Key::Character, .text = std::string(1, static_cast<char>(code)), .alt = alt};
    }
    // Other keys are still reported, with the key left at its default.
    return {.kind = kind, .alt = alt};
}

/// SDL reports the first finger as the mouse too, so fingers are only counted.
std::optional<InputEvent> translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return pointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                            event.button.windowID, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return pointerEvent(Kind::PointerMove, event.motion.windowID, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
        return InputEvent{.kind = Kind::FingerDown};
    case SDL_FINGERUP:
        return InputEvent{.kind = Kind::FingerUp};
    case SDL_KEYDOWN:
        return keyEvent(Kind::KeyDown, event.key.keysym);
    case SDL_KEYUP:
        return keyEvent(Kind::KeyUp, event.key.keysym);
    case SDL_TEXTINPUT:
        // UTF-8, so one character may take several bytes.
        return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
        for (const auto& [known, kind] : kWindowEvents) {
            if (known == event.window.event) {
                return InputEvent{.kind = kind};
            }
        }
        return std::nullopt;
    case SDL_QUIT:
        return InputEvent{.kind = Kind::Quit};
    default:
        return std::nullopt;
    }
}

class WindowInput final : public Input {
public:
    // Text input may already be on once SDL has started; here it is off until setTyping() asks for
    // it.
    WindowInput() { SDL_StopTextInput(); }

    std::optional<InputEvent> poll() override {
        // Goes on past events that do not translate, so that an empty result means the queue is
        // empty, not that one event was of no use.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (auto translated = translate(event)) {
                return translated;
            }
        }
        return std::nullopt;
    }

    void wait(double seconds) override {
        if (seconds > 0) {
            // Null leaves the event in the queue for poll(). Rounding up keeps a short wait from
            // becoming zero, which would return at once: 0.0004 s waits 1 ms.
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
        }
    }

    void setTyping(bool typing) override { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

private:
    sdl::Subsystem events_{SDL_INIT_EVENTS};
};

} // namespace

std::unique_ptr<Input> openWindowInput() {
    return std::make_unique<WindowInput>();
}

} // namespace platform
