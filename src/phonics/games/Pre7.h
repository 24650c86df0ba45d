#pragma once

#include "phonics/games/MascotRoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::Pre7 {

ROUND_GAME_NAMES();

/// The round game that shows only a few items a round, on fixed slots, and parks the rest far away. From the second
/// round on the panels take the colour of the word asked. Its word loop runs on by itself, and the game ends by
/// showing the replay button and stopping all that moves.
class MainGame final : public MascotRoundGame {
public:
    static void describe(Schema& schema);

    MainGame();

    int _Chiadoi = 1; ///< The items of a round, the asked word's included.

private:
    void prepare() override;
    void startBegin() override;
    void stepGamescene() override;
    void changeScene() override;
    void effectScene() override { sweepMask(); }
    float pulseScale() const override { return kContentPulse; }
    void hideReplay() override {}
    void offerReplay(float wait, float growth) override;

    void getPosBegin();
    void rdColor() { tintForWord(); }
    void endgame();

    static constexpr float kContentPulse = 1.2F;

    List<Vec3> _posStart; ///< The slots of a round, in the world.
};

} // namespace lessons::Pre7
