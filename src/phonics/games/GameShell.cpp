/*
 * Finds the open game, lets its start through once, and destroys its node before asking config for
 * a replay.
 */
#include "phonics/games/GameShell.h"

#include "core/config.h"
#include "engine/scene/Scenes.h"

namespace lessons {

Ref<GameShell> GameShell::current() {
    return scenes().find<GameShell>();
}

void GameShell::start() {
    if (claimStart()) {
        startBegin();
    }
}

void GameShell::replayGame() {
    node().destroy();
    config::replayGame();
}

} // namespace lessons
