/*
 * Takes a shop's customer through a request, from bubble to answer or lost patience. After
 * showText, timers start the talking and then the wait, in which onFrame counts down to the angry
 * face while a tween empties the bar. Only the end of the bar closes the wait from this side, by
 * sending "runOut" to the main camera's node. The play scene calls restart before a guest walks
 * in, so that nothing of an earlier turn is left.
 */
#include "grade/shop/ShopGuest.h"

#include "core/BrigeTween.h"
#include "core/nodeLists.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::grade {
namespace {

constexpr float kBarEnd = -154; ///< The bar's local x once it has run out.

// In seconds, from the bubble.
constexpr float kTalksAfter = 0.3F;
constexpr float kWaitsAfter = 0.5F;

} // namespace

void ShopGuest::describe(Schema& schema) {
    schema.required("mcTime", &ShopGuest::mcTime);
    schema.required("btnTrue", &ShopGuest::btnTrue);
    schema.required("btnFail", &ShopGuest::btnFail);
    schema.required("mcBong", &ShopGuest::mcBong);
    schema.required("timeBar", &ShopGuest::timeBar);
    schema.required("mom", &ShopGuest::mom);
    schema.required("bt", &ShopGuest::bt);
    schema.required("mua", &ShopGuest::mua);
    schema.required("noi", &ShopGuest::noi);
    schema.required("tuc", &ShopGuest::tuc);
    schema.optional("enabledTime", &ShopGuest::enabledTime);
    schema.optional("timeRemain", &ShopGuest::timeRemain);
    schema.operation("startNoi", &ShopGuest::startNoi);
    schema.operation("startRun", &ShopGuest::startRun);
    schema.operation("completeTime", &ShopGuest::completeTime);
    schema.operation("showWin", &ShopGuest::showWin);
}

void ShopGuest::onStart() {
    mcTime->hide();
    mcBong->hide();
    showButtons(false);
    humStatus(G_BinhThuong);
    mom->get<Animator>()->setEnabled(false);
}

void ShopGuest::humStatus(int mood) {
    // The figures exclude one another, so the old one is hidden before the new one is shown.
    setAllShown({bt, noi, mua, tuc}, false);
    switch (mood) {
    case G_BinhThuong:
        bt->show();
        break;
    case G_MuaHang:
        mua->show();
        break;
    case G_Tuc:
        tuc->show();
        break;
    case G_Noi:
        noi->show();
        mom->get<Animator>()->setEnabled(true);
        mom->get<Animator>()->play("mom");
        break;
    default:
        break;
    }
}

// The mood is not touched, so a caller can set a face just before or after this call.
void ShopGuest::restart() {
    mcTime->hide();
    mcBong->hide();
    showButtons(false);
    timeBar->setLocalPosition({});
    // Stopping the tween keeps a turn that was answered from also ending by its bar.
    BrigeTween::Stop(timeBar);
    enabledTime = false;
}

void ShopGuest::showText(std::string text) {
    popBubble(mcBong, std::move(text), settings_.bubbleSeconds);
    // With the default settings and the text shown at 0 s, the guest talks at 0.3 s, the buttons
    // and the bar start at 0.5 s, the angry face comes at about 7.5 s and the bar is empty at
    // about 200.5 s.
    performAfter("startNoi", kTalksAfter);
    performAfter("startRun", kWaitsAfter);
}

void ShopGuest::startRun() {
    showButtons(true);
    mcTime->show();
    enabledTime = true;
    timeRemain = kPatience;
    if (settings_.barRestarts) {
        // The move below starts from the bar's present place, so this gives it the full way from 0
        // to -154.
        timeBar->setLocalPosition({});
    }
    BrigeTween::moveLocalX(timeBar, kBarEnd, settings_.barSeconds).then(this, [this] { completeTime(); });
}

void ShopGuest::onFrame() {
    if (!enabledTime) {
        return;
    }
    if (timeRemain > 0) {
        timeRemain -= gameClock().frameSeconds();
    } else {
        // Ends the countdown, so the face changes once and the bar alone runs on.
        enabledTime = false;
        humStatus(G_Tuc);
    }
}

void ShopGuest::completeTime() {
    mcTime->hide();
    mcBong->hide();
    showButtons(false);
    // The name has to match the operation that the play controller declares.
    Camera::main()->node().send("runOut");
}

void ShopGuest::onClickYes() {
    // The No button stays, so the player can still turn the guest away after a Yes.
    btnTrue->node().hide();
}

void ShopGuest::onClickNo() {
    showButtons(false);
    humStatus(G_Tuc);
    restart();
}

void ShopGuest::showButtons(bool shown) {
    btnTrue->node().setShown(shown);
    btnFail->node().setShown(shown);
}

} // namespace lessons::grade
