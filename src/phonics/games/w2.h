#pragma once

#include "phonics/games/RoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::w2 {

ROUND_GAME_NAMES();

/// The round game of four words on two pages. A page holds the items of the next two words and, beside each, a
/// picture that is none of the game's words. A wrong tap says what was tapped.
class MainGame final : public RoundGame {
public:
    static void describe(Schema& schema);

    MainGame();

    List<Ref<Node>> AllItems;         ///< Where its first four stand are a page's four slots.
    List<Ref<Node>> gameObjectOthers; ///< The picture beside each word's item.

private:
    void startBegin() override;
    void setContent() override;
    void showWrongAnswer() override;
    void changeScene() override;

    void getPosBegin();
    void showItem();
    void showItemEnd();
    /// Fills the page with the items of the rounds from that one and the next, then their other pictures.
    void fillPage(int firstRound);

    List<Vec3> _posStart;       ///< Where each of `AllItems` stood, in the world.
    List<Ref<Node>> _gameItems; ///< The page.
};

} // namespace lessons::w2
