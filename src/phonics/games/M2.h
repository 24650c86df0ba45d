#pragma once

#include "phonics/games/PanelGame.h"
#include "phonics/games/panelControls.h"
#include "phonics/games/roundControls.h"

namespace lessons::M2Style {

/// The panel game of animals. The child taps the animal itself; one shared mark says right or wrong, the word comes
/// again every 5 s, and a wipe closes every round. Every sound but the words replaces the music.
class M2 final : public PanelGame {
public:
    static void describe(Schema& schema);

    M2();

    static constexpr const char* ROLLOVERM2 = ZQKEvent::ROLLOVERM2;

    Ref<Node> _check; ///< The shared mark, with the states "yes" and "no".

    // This game's names for the base's.
    Ref<SoundManagerPhonic>& _soundManager = _soundManagerPhonic;
    Ref<Animator>& _soundAnim = _animSoundBroad;

private:
    void onCreate() override;
    std::string contentText(const std::string& word) const override;
    void cue(Cue cue) override;
    void placeAgain(const Ref<Node>& item, int k, int m) const override;

    void startBegin() override;
    void beginGame();
    void stepgame() override;
    void LoopSound();
    void rollOverSound() { cue(kHover); }
    void readSoundIntroduction() { cue(kIntroduction); }
    void readSoundWhenClick() { cue(kWrong); }
    void checkYes() override;
    void checkNo() override;
    void combackGame();
    void clickFailOver() override;
    void changeScene() override;

    Ref<Animator> _checkAnimation;
};

using MouseClick = panels::MouseClick;
using Click = rounds::EventClick;

} // namespace lessons::M2Style
