/*
 * Keeps the host's pause and the lesson's own apart, with the sound's paused flag as the sign that
 * the host's is on.
 */
#include "core/leaving.h"

#include "core/Prelude.h"
#include "engine/assets/Assets.h"

namespace lessons {
namespace {

RunVar<float> timeScaleAfterHostPause{1};

} // namespace

void beginHostPause() {
    // A second call in a row must not store the 0 set below, or `endHostPause` would leave time
    // stopped.
    if (!sound::isPaused()) {
        timeScaleAfterHostPause = gameClock().timeScale();
    }
    sound::setPaused(true);
    gameClock().setTimeScale(0);
}

void endHostPause() {
    if (sound::isPaused()) {
        sound::setPaused(false);
        gameClock().setTimeScale(timeScaleAfterHostPause);
    }
}

void endOwnPause() {
    // During a host pause only this changes, so time runs at 1 once the host ends it.
    timeScaleAfterHostPause = 1;
    if (!sound::isPaused()) {
        gameClock().setTimeScale(1);
    }
}

void leaveLesson() {
    endOwnPause();
    sound::setVolume(1);
    systemOf<Assets>().openBundles.clear();
}

} // namespace lessons
