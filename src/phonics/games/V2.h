#pragma once

#include "phonics/games/MascotRoundGame.h"
#include "phonics/games/PictureRoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::V2 {

ROUND_GAME_NAMES();

/// The round game whose panels take the colour of each word. A right item flies to its word's picture, swells there
/// and flies back; one word loop runs from the start to the end, and a wrong item says its own word. A scene may ask
/// for half of the items at a time.
class MainGame final : public PictureRoundGame<MascotRoundGame> {
public:
    static void describe(Schema& schema);

    MainGame();

    List<Ref<Node>> Targets; ///< In mascot mode, what also flies to each word's picture; may be empty.
    bool iSplit = false;     ///< Only the items of half of the words stand on the panel at a time.

private:
    void startBegin() override;
    void setContent() override;
    void setImageYes() override;
    void stepGamescene() override;
    void showRightAnswer() override;
    void presentWord() override;
    void putWordAway() override {}
    void showWrongAnswer() override;
    void changeScene() override;

    void rdColor() { tintForWord(); }
    void getSplit();
    void changPosOne() { placeHalf(0); }
    void changPosTwo() { placeHalf(_split); }
    /// Puts the items of the rounds from `firstRound` on, one half's worth, on the slots in a new order.
    void placeHalf(int firstRound);

    int _split = 0;       ///< Half the words, rounded down.
    List<Vec3> _posStart; ///< The slots of half mode, in the world.
};

} // namespace lessons::V2
