/*
 * Collects machine events in a queue and works through them once per frame, turning them into
 * pointer gestures, held keys and a record of the frame. `queue` only stores, while `beginFrame`
 * clears the record, delivers the events in order and then lets a pressed pointer report that it
 * is held. One table links the engine's keys to the machine's, both for reading events and for
 * making them.
 */
#include "engine/input/InputSystem.h"

#include "engine/draw/Renderer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Kind = platform::InputEvent::Kind;

struct KeyName {
    Key key;
    platform::Key machineKey;
    std::string_view character;
};

// Letters share one machine key and are told apart by their text; a row without a character
// matches by machine key alone. Each `Key` needs a row, because `keyEvent` uses the search result
// without checking for the end.
constexpr KeyName kKeyNames[] = {
    {Key::Escape, platform::Key::Escape},
    {Key::Enter, platform::Key::Enter},
    {Key::Backspace, platform::Key::Backspace},
    {Key::Space, platform::Key::Space},
    {Key::Left, platform::Key::Left},
    {Key::Right, platform::Key::Right},
    {Key::Up, platform::Key::Up},
    {Key::Down, platform::Key::Down},
    {Key::A, platform::Key::Character, "a"},
    {Key::B, platform::Key::Character, "b"},
    {Key::D, platform::Key::Character, "d"},
    {Key::S, platform::Key::Character, "s"},
    {Key::W, platform::Key::Character, "w"},
    {Key::Z, platform::Key::Character, "z"},
};

Vec2 screenPoint(const platform::InputEvent& event) {
    return renderer().windowToScreen({event.x, event.y});
}

} // namespace

platform::InputEvent keyEvent(Key key, bool down) {
    const KeyName& name = *std::ranges::find(kKeyNames, key, &KeyName::key);
    return {.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = name.machineKey, .text = std::string(name.character)};
}

void InputSystem::queue(platform::InputEvent event) {
    // A mouse may report a dozen moves in one frame.
    if (event.kind == Kind::PointerMove && !queued_.empty() && queued_.back().kind == Kind::PointerMove) {
        // Only neighbouring moves are merged, and the newest wins. Move, move, down, move becomes
        // move, down, move, so the press keeps its place in the order.
        queued_.pop_back();
    }
    queued_.push_back(std::move(event));
}

void InputSystem::beginFrame() {
    thisFrame_ = {};
    // The queue is emptied before delivery, so an event queued by a handler waits for the next
    // frame and does not disturb this loop.
    for (const platform::InputEvent& event : std::exchange(queued_, {})) {
        deliver(event);
    }
    if (router_.isDown()) {
        router_.hold();
    }
}

void InputSystem::deliver(const platform::InputEvent& event) {
    switch (event.kind) {
    case Kind::PointerDown:
        thisFrame_.pointerPressed = true;
        router_.press(screenPoint(event));
        break;
    case Kind::PointerMove:
        router_.move(screenPoint(event));
        break;
    case Kind::PointerUp:
        // Has to be read before `release` clears it, so that a release without a press does not
        // count.
        thisFrame_.pointerReleased |= router_.isDown();
        router_.release(screenPoint(event));
        break;
    case Kind::FingerDown:
        ++fingers_;
        break;
    case Kind::FingerUp:
        // A finger lifted after a change of focus has already been forgotten, so the count stops
        // at zero.
        fingers_ = std::max(fingers_ - 1, 0);
        break;
    case Kind::KeyDown:
    case Kind::KeyUp:
        deliverKey(event);
        break;
    case Kind::Text:
        thisFrame_.typed += event.text;
        break;
    case Kind::FocusGained:
    case Kind::FocusLost:
        focused_ = event.kind == Kind::FocusGained;
        // The release of a key may go unheard while another window has the focus, so no key is
        // kept as held.
        keysDown_.clear();
        fingers_ = 0;
        break;
    default:
        break;
    }
}

void InputSystem::deliverKey(const platform::InputEvent& event) {
    for (const KeyName& name : kKeyNames) {
        if (name.machineKey == event.key && (name.character.empty() || name.character == event.text)) {
            // Removing the key first keeps a repeated key-down from listing it twice.
            keysDown_.remove(name.key);
            if (event.kind == Kind::KeyDown) {
                keysDown_.push_back(name.key);
                thisFrame_.keysPressed.push_back(name.key);
            }
        }
    }
}

} // namespace engine
