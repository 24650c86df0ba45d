#pragma once

#include "phonics/games/GameMascot.h"
#include "phonics/games/RoundGame.h"

namespace lessons {

/// A round game with the trimmings that a scene may switch on: a mascot that reacts to answers, a progress bar, tinted
/// panels, plain labels and streamed music. Its speaker rests for a moment at each turn of the word loop.
class MascotRoundGame : public RoundGame {
public:
    static void describe(Schema& schema);

    bool isCallMini = false; ///< Brings the mascot and moves the bar.
    bool isNoColor = false;  ///< Labels are in plain lower case.
    List<Color> colors;      ///< Tints for the play and finish panels.
    Ref<Node> bar;           ///< Carries a `BarBase`.

protected:
    using RoundGame::RoundGame;

    void prepare() override;
    std::string labelFor(const std::string& word) const override;
    void stepGamescene() override;
    void readSoundLoop() override;
    /// The mascot cheers, and the result waits for it.
    void showRightAnswer() override;
    void presentWord() override;
    void showWrongAnswer() override { mascot_.console(); }
    void comBackGame() override;

    /// What a content item without a text effect pulses to.
    virtual float pulseScale() const { return 1; }

    void startMusic();
    void tintPanels(Color tint);
    /// Tints the panels with the colour of the word now asked, where the scene gives a colour for each word.
    void tintForWord();
    void cheerSoon();
    /// In mascot mode, sends the mascot away and moves the bar to the share of the rounds that are over.
    void showProgress();

private:
    GameMascot mascot_;
};

} // namespace lessons
