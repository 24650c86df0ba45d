#pragma once

#include "core/Prelude.h"

#include <set>

namespace lessons {

/// What every phonics game does around its rounds: it starts once, keeps its answer gate and the tapped item, and
/// leaves for a replay from which it opens without its start panel.
class GameShell : public Component {
public:
    /// The game of the open scene. Empty once it has left for a replay.
    static Ref<GameShell> current();

    /// From now on this game, and no other, opens without its start panel.
    void noteReplay() { isReplay->insert(&componentType()); }

    // Shared with the items. They live with the game, so every run begins with its gate closed.
    bool Gamelock = false; ///< True while a tap is accepted.
    Ref<Node> currentGame; ///< The item tapped last.
    std::string currentName;

protected:
    GameShell() = default;

    /// Has this game been replayed in this run?
    bool wasReplayed() const { return isReplay->contains(&componentType()); }
    /// True the first time only: a start that skips `startBegin` claims it so.
    bool claimStart() { return !std::exchange(hasStarted_, true); }
    /// Calls `startBegin` the first time only.
    void start();
    /// Opens play.
    virtual void startBegin() = 0;
    /// Reloads the scene, without this game.
    void replayGame();

private:
    static inline RunVar<std::set<const ComponentType*>> isReplay; ///< The games that have been replayed.

    bool hasStarted_ = false;
};

} // namespace lessons
