#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The end page of a review game: a packaged win screen, whose eggs light up with the score, or a game-over screen.
/// Only a win is told to the host.
class EndGame final : public Component {
public:
    static void describe(Schema& schema);

    void win();
    void GameOver();
    /// A hidden copy of a packaged screen, exactly on `parent`.
    static Ref<Node> createGame(Ref<Node> parent, std::string_view path);

    Ref<Node> winGame;
    Ref<Node> GameOverGame;
    bool isPimzo = true; ///< The screens show the penguin; otherwise the fox.
    float percent = 0;   ///< The score, from 0 to 1. The lesson sets it before `win`.
    int NChild = 0;      ///< The child of the win screen that carries the `Show`.

private:
    void onCreate() override { makeScreens(); }

    /// Once. A lesson may end on a page that has not been shown yet, and so has had no `onCreate`.
    void makeScreens();
};

} // namespace lessons
