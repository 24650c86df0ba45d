#pragma once

#include "phonics/games/PanelGame.h"
#include "phonics/games/panelControls.h"
#include "phonics/games/roundControls.h"

// The game's namespace is not its controller's name.
namespace lessons::Pre08Game {

/// The panel game of flying clouds and pages of pictures. On every tick all clouds fly out from one launch point to
/// new places; a tapped cloud says its own word; the pictures of the words found fill a page of four slots, which is
/// cleared when it is full.
class Pre08 final : public PanelGame {
public:
    static void describe(Schema& schema);

    Pre08();

    static constexpr int POSMAX = 4; ///< The picture slots of a page.

    int _icloudAll = 0;  ///< The index among the label words of the cloud tapped last.
    bool isFail = false; ///< The round has been given up.

private:
    void onCreate() override;
    List<int> playAgainOrder() const override;
    void placeAgain(const Ref<Node>& item, int k, int m) const override;

    void startBegin() override;
    void beginGame();
    void readSoundIntroduction() { cue(kIntroduction); }
    void stepgame() override;
    void cloudFlyLoop();
    void checkYes() override;
    /// Sets `_icloudAll` to the last label word of that name, and says it.
    void findCloud(const std::string& nameCloud);
    void DropDown();
    void viewPicture();
    void clearHidePic();
    void checkNo() override;
    void readSoundWhenFail() { cue(kWrong); }
    void clickFailOver() override;
    void changeScene() override;

    Tween pulse_; ///< Of the picture shown last.
};

using Pre08Click = panels::CloudClick;
using checkD2 = panels::checkD2;
using Pre08EventClick = rounds::EventClick;

} // namespace lessons::Pre08Game
