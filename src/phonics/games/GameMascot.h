#pragma once

#include "effects/characters/RDMove.h"

namespace lessons {

/// The mascot that pops up in a phonics game to cheer or to console. Until one is summoned, every call does nothing.
class GameMascot {
public:
    /// Puts one of `config::Bones`, chosen at random, on the panel, hidden.
    void summon(Node& panel);

    void cheer() { perform(yes); }
    void console() { perform(no); }
    void hide();

private:
    void perform(int entry);

    Ref<RDMove> lulo;
    int yes = 0; ///< This and the next are entries of its table of moves.
    int no = 0;
};

} // namespace lessons
