/*
 * Stops and restarts game time from two scene operations, and swaps two nodes to show which state
 * holds.
 */
#include "core/sound/PauseGame.h"

namespace lessons {

ENGINE_COMPONENT(PauseGame, "PauseGame");

void PauseGame::describe(Schema& schema) {
    schema.required("PauseOBs", &PauseGame::PauseOBs);
    schema.operation("Pause", &PauseGame::Pause);
    schema.operation("Play", &PauseGame::Play);
}

void PauseGame::onStart() {
    showPaused(false);
}

void PauseGame::onDestroy() {
    // Leaving while paused would otherwise carry the time scale of 0 into the next lesson.
    if (isPaused_) {
        endOwnPause();
    }
}

void PauseGame::Pause() {
    gameClock().setTimeScale(0);
    showPaused(true);
}

void PauseGame::Play() {
    gameClock().setTimeScale(1);
    showPaused(false);
}

void PauseGame::showPaused(bool isPaused) {
    isPaused_ = isPaused;
    // Entry 0 shows while time runs and entry 1 while it is stopped, so the list needs both.
    PauseOBs[0]->setShown(!isPaused);
    PauseOBs[1]->setShown(isPaused);
}

} // namespace lessons
