#pragma once

#include "phonics/games/RoundGame.h"

namespace lessons::pre2901 {

/// The plainest round game: no labels, and items that stay where they stand. A right item flies onto its word's
/// picture, which pulses while the item slips back unseen.
class PhonicGame final : public RoundGame {
public:
    static void describe(Schema& schema);

    PhonicGame();

    List<Ref<Node>> ImagesYes; ///< A picture of each word, where its item flies to.

private:
    void startBegin() override;
    void showRightAnswer() override;
    void presentWord() override;
    void changeScene() override;

    void setImageYes();
    void hideAminal();

    Vec3 _posBegin; ///< Where the right item stood, in the world.
};

} // namespace lessons::pre2901
