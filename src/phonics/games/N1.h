#pragma once

#include "phonics/games/RoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons::N1 {

ROUND_GAME_NAMES();

/// The round game whose items keep their places and whose cards colour their own words. A word found pulses its card,
/// and the next round follows at once behind the wipe.
class MainGame final : public RoundGame {
public:
    static void describe(Schema& schema);

    MainGame();

    List<Ref<Label>> contentItemTexts; ///< A label on each word's content item, coloured as it stands.

private:
    void startBegin() override;
    void showRightAnswer() override;
    void changeScene() override;
    List<int> finishOrder() const override;

    void setContentWithText();
    void showItem() { growItems(); }
};

} // namespace lessons::N1
