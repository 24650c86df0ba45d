#pragma once

#include "host/Player.h"

#include <chrono>

namespace desktop {

/// Runs a player in its window, in step with the wall clock, and pauses it while the window is minimised. Escape
/// leaves whatever is running for the menu.
class RealTimeLoop {
public:
    /// The work between two sleeps: the frames that were due, of which the last is drawn.
    struct Turn {
        double seconds;
        bool drew;
    };

    /// Runs a quarter of a second at once, since opening the window was wait enough. A stored lesson that has been
    /// called for is in by then, and its loading screen is never drawn.
    static void giveHeadStart(player::Player& player);
    /// Returns when the window is closed or `stop` is called.
    void run(player::Player& player, const std::function<void(const Turn&)>& afterTurn = {});
    void stop() { stopped_ = true; }

private:
    using Clock = std::chrono::steady_clock;

    void takeEvents(player::Player& player);
    void setMinimised(player::Player& player, bool minimised);
    Turn runDueFrames(player::Player& player);

    Clock::time_point nextFrame_;
    int stillTurns_ = 0;
    bool minimised_ = false;
    bool stopped_ = false;
};

} // namespace desktop
