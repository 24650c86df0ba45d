#pragma once

#include "core/feedback/TickingClock.h"

// The small components around a dialogue lesson. They reach it through the `EventManager`.
namespace lessons {

/// The dialogue's countdown. It triggers "clockcomplete" at zero.
class ClockControl final : public TickingClock {
public:
    /// Winds the clock up without starting it.
    void BeginCount() { windUp(); }
    /// Replaces a count that is running.
    void ContinueTime() override;

private:
    void onCreate() override;
    void timeIsUp() override;
};

/// What the start, replay, pause and continue buttons are bound to. Its replay leads back to the title.
class ClickGame final : public Component {
public:
    static void describe(Schema& schema);

    void startGame();
    void replayGame();
    void pauseGame();
    void countinueGame();
};

namespace dialogue {

/// The instructions. Their close button appears only once there has been time to hear them.
class Intro final : public Component {
public:
    static void describe(Schema& schema);

    void openIntro();
    void ViewCLose() { btnClose->show(); }
    void closeExit();

    Ref<Node> popupWindow;
    Ref<Node> btnIntro; ///< Opens them.
    Ref<Node> btnClose;

private:
    void onStart() override { popupWindow->hide(); }
};

} // namespace dialogue
} // namespace lessons
