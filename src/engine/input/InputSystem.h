#pragma once

#include "engine/System.h"
#include "engine/input/PointerRouter.h"
#include "platform/Input.h"

namespace engine {

/// Takes the machine's input events as they come, and delivers them at the start of the next frame.
class InputSystem final : public System {
public:
    struct FrameInput {
        bool pointerPressed = false;
        bool pointerReleased = false;
        List<Key> keysPressed;
        std::string typed;
    };

    void queue(platform::InputEvent event);
    void beginFrame() override;

    const PointerRouter& router() const { return router_; }
    const FrameInput& thisFrame() const { return thisFrame_; }
    const List<Key>& keysDown() const { return keysDown_; }
    int fingerCount() const { return fingers_; }
    bool hasFocus() const { return focused_; }

private:
    void deliver(const platform::InputEvent& event);
    void deliverKey(const platform::InputEvent& event);

    std::vector<platform::InputEvent> queued_;
    PointerRouter router_;
    FrameInput thisFrame_;
    List<Key> keysDown_;
    int fingers_ = 0;
    bool focused_ = true;
};

inline InputSystem& inputSystem() {
    return systemOf<InputSystem>();
}

/// The machine's event for a key going down or up.
platform::InputEvent keyEvent(Key key, bool down);

} // namespace engine
