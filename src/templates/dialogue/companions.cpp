/*
 * Turns the end of the countdown and the presses of the buttons into events, so that neither the
 * clock nor the buttons need a reference to the lesson. The instructions window also times its own
 * close button.
 */
#include "templates/dialogue/companions.h"

#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"

namespace lessons {

ENGINE_COMPONENT(ClockControl, "ClockControl");

void ClockControl::onCreate() {
    TickingClock::onCreate();
    slowAnimation();
}

void ClockControl::ContinueTime() {
    // The lesson can continue the clock twice with no pause between, as when `onCountinue` and a
    // step that was already scheduled both do so. Stopping first keeps it to one count.
    stopRoutines();
    TickingClock::ContinueTime();
}

void ClockControl::timeIsUp() {
    EventManager::TriggerEvent(ZQKEvent::CLOCKCOMPLETE);
}

ENGINE_COMPONENT(ClickGame, "ClickGame");

void ClickGame::describe(Schema& schema) {
    schema.operation("startGame", &ClickGame::startGame);
    schema.operation("replayGame", &ClickGame::replayGame);
    schema.operation("pauseGame", &ClickGame::pauseGame);
    schema.operation("countinueGame", &ClickGame::countinueGame);
}

void ClickGame::startGame() {
    EventManager::TriggerEvent(ZQKEvent::STARTGAME);
}

void ClickGame::replayGame() {
    EventManager::TriggerEvent(ZQKEvent::REPLAYGAME);
}

void ClickGame::pauseGame() {
    EventManager::TriggerEvent(ZQKEvent::PAUSE);
}

void ClickGame::countinueGame() {
    EventManager::TriggerEvent(ZQKEvent::COUNTINUE);
}

namespace dialogue {

ENGINE_COMPONENT(Intro, "com.zqk.kidgame.Starters01.Starters01_01.Intro");

void Intro::describe(Schema& schema) {
    schema.required("popupWindow", &Intro::popupWindow);
    schema.required("btnIntro", &Intro::btnIntro);
    schema.required("btnClose", &Intro::btnClose);
    schema.operation("openIntro", &Intro::openIntro);
    schema.operation("ViewCLose", &Intro::ViewCLose);
    schema.operation("closeExit", &Intro::closeExit);
}

void Intro::openIntro() {
    constexpr float kListeningSeconds = 10;
    popupWindow->show();
    btnIntro->hide();
    EventManager::TriggerEvent(ZQKEvent::OPENINTRO);
    // Hidden at each opening, since the one before may have left it showing.
    btnClose->hide();
    // The name must match the operation in `describe`. The button comes back after ten seconds.
    performAfter("ViewCLose", kListeningSeconds);
}

void Intro::closeExit() {
    popupWindow->hide();
    btnIntro->show();
    EventManager::TriggerEvent(ZQKEvent::CLOSEINTRO);
}

} // namespace dialogue
} // namespace lessons
