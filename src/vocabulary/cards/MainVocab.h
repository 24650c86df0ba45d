#pragma once

#include "effects/bars/HealthBarController.h"
#include "effects/clocks/Clock.h"

namespace lessons {

/// The touch-card lesson: the child swipes through a row of cards, one at a time, to a win screen. A bar shows the way
/// so far and a hand says when to go on. Input is never locked. With an `AutoVideo` on its node, the cards are its
/// tiles.
class MainVocab final : public Component {
public:
    static void describe(Schema& schema);

    void PreAction();
    /// On the win screen, it shows the win screen again.
    void NextAction();
    void repeatAction();
    void handEvent(bool isnext);
    void choinScene(int index);
    /// Makes the progress bar from a packaged template.
    void createGame(Ref<Node> parent, std::string_view name);
    void createWin();

    List<Ref<Node>> scenes; ///< The cards. The last entry is left empty, for the win screen.
    int _count = 0;         ///< The present card.
    Ref<Node> hand;         ///< Its animator has the states "none" and "next".
    Ref<HealthBarController> healthBar;
    float percent = 0; ///< The progress of one card, in whole numbers.
    Ref<Clock> clock;  ///< Optional. It times the opening card.
    Ref<Node> win;
    bool isWin = true; ///< The usual win screen, not `winprefab`.
    bool isBigBar = false;
    std::string winprefab = "Prefabs/winnew";
    Ref<Node> canvas;

private:
    void onCreate() override;
    void onStart() override;
    void onHide() override;

    void onCommand(const Payload& command);
    void dealTiles(const List<Ref<Node>>& tiles);
};

} // namespace lessons
