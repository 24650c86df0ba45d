#pragma once

#include "phonics/games/GameMascot.h"
#include "phonics/games/PanelGame.h"
#include "phonics/games/panelControls.h"
#include "phonics/games/roundControls.h"

// The game's namespace is not its controller's name.
namespace lessons::D2Game {

/// The panel game of clouds. Every 5 s the clouds change places and the word is said again; a right cloud flies to
/// the next picture slot and gives way to the word's picture. A mascot and a progress bar may join in, and a scene may
/// have the word's cloud and two others appear in three fixed places instead.
class D2 final : public PanelGame {
public:
    static void describe(Schema& schema);

    bool isNoColor = false;  ///< Labels show their word in plain lower case.
    bool isCallMini = false; ///< Brings the mascot and moves the bar.
    Ref<Node> bar;           ///< Carries a `BarBase`.
    bool isNoFly = true;     ///< All clouds change places; otherwise three appear in `oldPos`.
    List<Vec3> oldPos;       ///< The places of the first three clouds, taken at the start.
    int MAXFAIL = 3;         ///< Wrong taps that give a round up.
    bool isFast = false;     ///< A wrong tap is judged after a short pause.

private:
    void onCreate() override;
    std::string contentText(const std::string& word) const override;
    std::string resultText(const std::string& word) const override;

    void beginGame();
    void startBegin() override { beginGame(); }
    void stepgame() override;
    /// The answer cloud and the first two others, shuffled.
    List<Ref<Node>> getItems(const std::string& wordFilter) const;
    void cloudFlyLoop();
    void broadsound();
    void checkYes() override;
    void viewPicture();
    void checkNo() override;
    void changeScene() override;

    GameMascot mascot_;
};

using D2Click = panels::CloudClick;
using checkD2 = panels::checkD2;
using D2EventClick = rounds::EventClick;

} // namespace lessons::D2Game
