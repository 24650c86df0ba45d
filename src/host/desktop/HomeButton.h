#pragma once

#include "platform/Display.h"

#include <memory>

namespace desktop {

/// The desktop host's own way home, drawn by the host over whatever runs: in a bar beside the stage where the window
/// has one wide enough, and otherwise over the stage's bottom left corner, which the lessons leave to scenery. A first
/// tap asks to leave; only a second one within `kAskSeconds` leaves, so that a stray tap never ends a lesson.
class HomeButton {
public:
    static constexpr double kAskSeconds = 3;
    /// Its side and its margin, in the stage's units: the stage is 750 high.
    static constexpr float kSide = 52;
    static constexpr float kMargin = 8;

    enum class Tap { Missed, Asks, Leaves };

    /// Where it stands in a window of that size, in the window's pixels.
    static platform::PixelRect placeIn(platform::PixelSize window);

    /// Hidden, it is neither drawn nor tapped, and forgets a question.
    void setShown(bool shown);
    bool isShown() const { return shown_; }
    /// Whether a first tap asked to leave no longer than `kAskSeconds` ago.
    bool isAsking(double now) const;
    /// A pointer going down at x, y of the window.
    Tap tap(float x, float y, platform::PixelSize window, double now);

    void draw(platform::Display& display, double now) const;

private:
    bool shown_ = false;
    double askedAt_ = -kAskSeconds - 1;
};

/// Draws the button on each frame that the display shows, over the player's own drawing.
std::shared_ptr<platform::Display> drawOver(std::shared_ptr<platform::Display> display,
                                            std::shared_ptr<const HomeButton> button, double (*now)());

} // namespace desktop
