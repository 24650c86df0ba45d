#pragma once

#include "phonics/games/PictureRoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::pre2901 {

ROUND_GAME_NAMES();

/// The plainest round game: no labels, and items that stay where they stand. A right item flies onto its word's
/// picture, which pulses while the item slips back unseen.
class PhonicGame final : public PictureRoundGame<RoundGame> {
public:
    static void describe(Schema& schema);

    PhonicGame();

private:
    void showRightAnswer() override;
    void presentWord() override;
    void changeScene() override;
};

} // namespace lessons::pre2901
