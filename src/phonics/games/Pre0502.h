#pragma once

#include "phonics/games/PictureRoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::Pre0502 {

ROUND_GAME_NAMES();

/// The round game under drifting clouds. While a word waits for its answer the clouds change places every few
/// seconds and the word is said again; the asked item throbs as a hint, and a right one flies onto its picture.
class MainGame final : public PictureRoundGame<RoundGame> {
public:
    static void describe(Schema& schema);

    MainGame();

    List<Ref<Node>> clouds; ///< Any number; they only ever trade places.

private:
    void startBegin() override;
    void setContent() override;
    void stepGamescene() override;
    void showRightAnswer() override;
    void presentWord() override;
    void putWordAway() override {}

    void setCloudFly();
    void cloudFlyLoop();

    List<Vec3> _PosClouds; ///< Where the clouds stood as the round began, in the world.
};

} // namespace lessons::Pre0502
