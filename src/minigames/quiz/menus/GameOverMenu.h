#pragma once

#include "engine/widgets/Button.h"
#include "minigames/quiz/menus/BaseUIMenu.h"
#include "minigames/quiz/menus/starFxController.h"

namespace lessons {

/// The end of every quiz game: a cheer, the stars one by one, a word of praise and a button to leave.
class GameOverMenu final : public BaseUIMenu {
public:
    static void describe(Schema& schema);

    /// Takes the number of stars. It stops the game's sounds and unloads its scene.
    void Init(const MenuParameters& parameters) override;

    Ref<starFxController> _starFxController;
    Sound CheerAudio;
    Sound OneStarAudio, TwoStarAudio, ThreeStarAudio;
    Sound AudioKeepTrying, AudioGoodJob, AudioExcellent; ///< English praise for one, two and three stars.
    Sound CoLenNao, BeLamTotLam, BeThatXuatSac;          ///< The same in Vietnamese.
    Ref<Button> btnKetThuc;

private:
    void onStart() override;
    Routine celebrate(int stars);
    void PlaySoundGameOver(int stars) const;
    void leave();
};

} // namespace lessons
