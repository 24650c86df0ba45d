#pragma once

#include "phonics/games/PictureRoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::Pre10 {

ROUND_GAME_NAMES();

/// The round game whose items pop up one by one and stay put. A right item flies into its word's picture and is
/// gone; the picture and its content item swell, and the word is written in colour until the round ends.
class MainGame final : public PictureRoundGame<RoundGame> {
public:
    static void describe(Schema& schema);

    MainGame();

    Ref<Label> txtResult; ///< The word found, in colour.

private:
    void startBegin() override;
    void showRightAnswer() override;
    void presentWord() override;
    void changeScene() override;

    void showItem();
    void stopTweenGame();
};

} // namespace lessons::Pre10
