#pragma once

#include "phonics/games/MascotRoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::B2 {

ROUND_GAME_NAMES();

/// The round game whose items all change places for every word.
class MainGame final : public MascotRoundGame {
private:
    void prepare() override;
    void startBegin() override;
    void stepGamescene() override;
    void changeScene() override;

    void rdColor();
    void showItem();

    List<Vec3> oldPos;   ///< The items' authored places, in the world.
    List<int> randomPos; ///< The place of each item in this round.
};

} // namespace lessons::B2
