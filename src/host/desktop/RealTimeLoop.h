#pragma once

#include "host/Player.h"

#include <chrono>

namespace desktop {

/// Runs a player in its window, in step with the wall clock, and pauses it while the window is minimised. Escape
/// leaves whatever is running for the menu.
class RealTimeLoop {
public:
    /// Returns when the window is closed or `stop` is called.
    void run(player::Player& player);
    void stop() { stopped_ = true; }

private:
    using Clock = std::chrono::steady_clock;

    void takeEvents(player::Player& player);
    void setMinimised(player::Player& player, bool minimised);
    void runDueFrames(player::Player& player);

    Clock::time_point nextFrame_;
    bool minimised_ = false;
    bool stopped_ = false;
};

} // namespace desktop
