#pragma once

#include "host/Player.h"
#include "host/desktop/HomeButton.h"

#include <chrono>

namespace desktop {

/// Runs a player in its window, in step with the wall clock, and pauses it while the window is minimised. Escape
/// leaves whatever is running for the menu, and F11 or Alt with Enter turn full screen on and off.
class RealTimeLoop {
public:
    /// `startsOnMenu` is false when a lesson was named on the command line: until the menu has been shown, a lesson
    /// that asks to quit then ends the program.
    explicit RealTimeLoop(bool startsOnMenu = true) : menuShown_(startsOnMenu) {}

    /// The frames of the head start, a quarter of a second.
    static constexpr int kHeadStartFrames = 15;

    /// The work between two sleeps: the frames that were due, of which the last is drawn.
    struct Turn {
        double seconds;
        bool drew;
    };

    /// F11, or Alt with Enter, which turn full screen on and off.
    static bool isFullScreenKey(const platform::InputEvent& event);

    /// Seconds on the loop's clock.
    static double now();

    /// The host's home button, which the loop shows while no menu is open and answers.
    std::shared_ptr<const HomeButton> homeButton() const { return home_; }

    /// Runs a quarter of a second at once, since opening the window was wait enough. After each frame it waits for
    /// what that frame handed to other threads, `mostSeconds` in all at most, so that a stored lesson that has been
    /// called for is in by then, and its loading screen is never drawn. It stops once a new scene has come in after
    /// such work, which then starts in step with the screen.
    static void giveHeadStart(player::Player& player,
                              double mostSeconds = kHeadStartFrames * player::Player::kFrameSeconds);
    /// Returns when the window is closed or `stop` is called.
    void run(player::Player& player, const std::function<void(const Turn&)>& afterTurn = {});
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    /// Told each time that the loop ends what is running for the menu.
    std::function<void()> onLeaving;

    /// Ends what is running and opens the menu.
    void leaveForMenu(player::Player& player);
    static bool isMenuOpen();
    /// A scene asks the application to close. Once the menu has been shown, a lesson or game brings it back; the menu
    /// itself, or a lesson named on the command line before it, stops the loop, and this tells so.
    bool askToQuit(player::Player& player);

private:
    using Clock = std::chrono::steady_clock;

    void takeEvents(player::Player& player);
    /// Tells whether the event was the home button's.
    bool tapHome(player::Player& player, const platform::InputEvent& event);
    void keepHomeButton(player::Player& player);
    void setMinimised(player::Player& player, bool minimised);
    Turn runDueFrames(player::Player& player);

    Clock::time_point nextFrame_;
    int stillTurns_ = 0;
    bool minimised_ = false;
    bool stopped_ = false;
    bool menuShown_;
    std::shared_ptr<HomeButton> home_ = std::make_shared<HomeButton>();
    bool homeAsking_ = false;
    bool fullScreen_ = false;
    bool pointerHeldByHome_ = false;
};

} // namespace desktop
