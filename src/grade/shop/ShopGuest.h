#pragma once

#include "engine/widgets/Button.h"
#include "grade/scaffold/App.h"

namespace lessons::grade {

struct ShopGuestSettings {
    float bubbleSeconds = 0.2F; ///< How long the bubble takes to grow.
    float barSeconds = 200;     ///< How long the patience bar takes to run out; the guest leaves when it has.
    bool barRestarts = true;    ///< The bar is put back to full as it starts, not only by a reset.
};

/// A shop's customer: walks in, asks for something in a bubble, waits with its Yes and No buttons while its patience
/// runs down (turning angry after a while), and tells the play scene when its bar has run out.
class ShopGuest : public Component {
public:
    // The moods, each a figure of its own.
    static constexpr int G_BinhThuong = 1; ///< Standing.
    static constexpr int G_MuaHang = 2;    ///< Buying, pleased.
    static constexpr int G_Noi = 3;        ///< Talking.
    static constexpr int G_Tuc = 4;        ///< Angry.
    static constexpr float kPatience = 7;  ///< Seconds from the buttons to the angry face.

    static void describe(Schema& schema);

    void humStatus(int mood);
    /// Takes the bubble, the buttons and the bar away, and stops the clock and the bar.
    void restart();
    void showText(std::string text);
    void startNoi() { humStatus(G_Noi); }
    void startRun();
    void completeTime();
    void onClickYes();
    void onClickNo();
    void showWin() { humStatus(G_MuaHang); }

    Ref<Node> mcTime; ///< The panel that holds the bar.
    Ref<Button> btnTrue;
    Ref<Button> btnFail;
    Ref<Node> mcBong; ///< The speech bubble, with its label "txt".
    Ref<Node> timeBar;
    Ref<Node> mom; ///< The talking mouth; its animator has the state "mom".
    Ref<Node> bt;
    Ref<Node> mua;
    Ref<Node> noi;
    Ref<Node> tuc;
    bool enabledTime = false;
    float timeRemain = kPatience;

protected:
    explicit ShopGuest(ShopGuestSettings settings) : settings_(settings) {}

private:
    void onStart() override;
    void onFrame() override;
    void showButtons(bool shown);

    ShopGuestSettings settings_;
};

} // namespace lessons::grade
