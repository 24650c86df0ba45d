/*
 * Plays one customer's turn at the shop. showText opens the bubble and sets two timers: startNoi
 * makes the guest talk, and startRun brings the buttons and starts two separate clocks. The count
 * in timeRemain, run by onFrame, only changes the face, while the bar's tween ends the turn
 * through completeTime, which tells the main camera's node. restart clears a turn for the next
 * one.
 */
#include "grade/shop/Guest.h"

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

void Guest::describe(Schema& schema) {
    schema.required("mcTime", &Guest::mcTime);
    schema.required("btnTrue", &Guest::btnTrue);
    schema.required("btnFail", &Guest::btnFail);
    schema.required("mcBong", &Guest::mcBong);
    schema.required("timeBar", &Guest::timeBar);
    schema.required("mom", &Guest::mom);
    schema.required("bt", &Guest::bt);
    schema.required("mua", &Guest::mua);
    schema.required("noi", &Guest::noi);
    schema.required("tuc", &Guest::tuc);
    schema.optional("enabledTime", &Guest::enabledTime);
    schema.optional("timeRemain", &Guest::timeRemain);
    schema.operation("startNoi", &Guest::startNoi);
    schema.operation("startRun", &Guest::startRun);
    schema.operation("completeTime", &Guest::completeTime);
    schema.operation("showWin", &Guest::showWin);
}

void Guest::onStart() {
    mcTime->hide();
    mcBong->hide();
    showButtons(false);
    humStatus(G_BinhThuong);
    // The mouth stays still until the first G_Noi, which switches its animator on.
    mom->get<Animator>()->setEnabled(false);
}

void Guest::humStatus(int mood) {
    // All four figures go first, so that one at most is shown. A mood outside the four leaves
    // none.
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

void Guest::restart() {
    mcTime->hide();
    mcBong->hide();
    showButtons(false);
    timeBar->setLocalPosition({});
    // Without this, the bar's move would run on and call completeTime for a turn that is already
    // over.
    BrigeTween::Stop(timeBar);
    enabledTime = false;
}

void Guest::showText(std::string text) {
    popBubble(mcBong, std::move(text), settings_.bubbleSeconds);
    performAfter("startNoi", kTalksAfter);
    performAfter("startRun", kWaitsAfter);
}

void Guest::startRun() {
    showButtons(true);
    mcTime->show();
    enabledTime = true;
    timeRemain = kPatience;
    // If the bar is not put back here, it moves on from wherever it stands.
    if (settings_.barRestarts) {
        timeBar->setLocalPosition({});
    }
    BrigeTween::moveLocalX(timeBar, kBarEnd, settings_.barSeconds).then(this, [this] { completeTime(); });
}

void Guest::onFrame() {
    if (!enabledTime) {
        return;
    }
    if (timeRemain > 0) {
        timeRemain -= gameClock().frameSeconds();
    } else {
        // Clearing the flag makes the angry face come once; otherwise each later frame would set
        // it again over a newer mood.
        enabledTime = false;
        humStatus(G_Tuc);
    }
}

void Guest::completeTime() {
    mcTime->hide();
    mcBong->hide();
    showButtons(false);
    Camera::main()->node().send("runOut");
}

// Only Yes goes away. No stays, and both clocks run on while the player looks for the thing.
void Guest::onClickYes() {
    btnTrue->node().hide();
}

void Guest::onClickNo() {
    showButtons(false);
    // restart leaves the mood alone, so the angry face set here outlasts it.
    humStatus(G_Tuc);
    restart();
}

void Guest::showButtons(bool shown) {
    btnTrue->node().setShown(shown);
    btnFail->node().setShown(shown);
}

} // namespace lessons::grade
