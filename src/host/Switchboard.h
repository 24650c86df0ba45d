#pragma once

#include "engine/scene/Scenes.h"

#include <deque>

namespace player {

/// Brings the host's calls, in order, to the components that offer them. It opens the launcher's scene at the start and
/// keeps the launcher for the whole run; a call that lives in another scene has that scene opened first.
class Switchboard {
public:
    Switchboard();

    void queue(std::string_view operation, std::string_view text);
    bool isBusy() const { return opening_ || !calls_.empty(); }
    /// Before each frame. At most one call is delivered, so the next finds the scenes as this one left them.
    void advance();

private:
    struct Call {
        std::string operation;
        std::string text;
        bool entryOpened = false;
    };

    void keepLauncher();
    void deliverNext();
    engine::Ref<engine::Component> receiverOf(std::string_view operation);

    std::deque<Call> calls_;
    engine::SceneLoad opening_;
    engine::Ref<engine::Component> launcher_;
    const engine::ComponentType* launcherType_ = nullptr;
};

} // namespace player
