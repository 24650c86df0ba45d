#pragma once

#include "phonics/games/PictureRoundGame.h"

namespace lessons::pre2901 {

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
