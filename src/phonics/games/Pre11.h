#pragma once

#include "phonics/games/PictureRoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::Pre11 {

ROUND_GAME_NAMES();

/// The round game of up to six words asked in their order. The asked item swells as a hint, a right one flies into its
/// picture, a wrong one says its own word, and after every round a little climber moves on along the vine.
class MainGame final : public PictureRoundGame<RoundGame> {
public:
    static void describe(Schema& schema);

    MainGame();

    Ref<Node> vine; ///< Moves on after each round, to the point of the word just asked.

private:
    void setContent() override;
    void startBegin() override;
    List<int> drawOrder() const override;
    void stepGamescene() override;
    void showRightAnswer() override;
    void presentWord() override;
    void putWordAway() override {}
    void showWrongAnswer() override { sayTappedWord(); }
    void changeScene() override;

    void showItem();

    /// The vine's points, in its parent's space, one for each word.
    List<Vec3> _posBabys{{-450, 200, 0}, {-400, 260, 0}, {-300, 400, 0}, {100, 400, 0}, {200, 300, 0}, {280, 200, 0}};
};

/// The climber on the vine: one look until `right` swaps it for the other.
class Vines final : public Component {
public:
    static void describe(Schema& schema);

    void right();

    List<Ref<Node>> babyFLys; ///< The two looks; the second is hidden at first.

private:
    void onCreate() override;
};

} // namespace lessons::Pre11
