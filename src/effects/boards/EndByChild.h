#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The end page of a lesson with hearts: shows its win board or its game-over board. Only a win is told to the host.
class EndByChild final : public Component {
public:
    static void describe(Schema& schema);

    void win();
    void GameOver();

    Ref<Node> _winGame;
    Ref<Node> _GameOver;
    bool isPimzo = false; ///< This and `score` are the scene's own notes; nothing reads them.
    int score = 0;
};

/// Marks an end page that is only a picture.
class EndWithSprite final : public Component {};

} // namespace lessons
