/*
 * Runs a shop where guests come in turn with a request, and the player answers Yes, No or with a
 * thing from the goods. playGame walks a guest in, oncompleteRun speaks and shows the request, and
 * an answer or an empty bar leads to runOut; oncompleteRunOut then picks the next guest and
 * request and calls playGame again. requestEnded_ keeps a request from ending twice through
 * runOut, and life decides a loss. The ending reads the result from the lesson's App.
 */
#include "grade/shop/ShopPlay.h"

#include "core/BrexRandom.h"
#include "core/BrigeTween.h"
#include "engine/animation/Animator.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::grade {
namespace {

// Local x and y, in the space that the guests and the goods share.
constexpr Vec3 kDoor{-498.54F, -54.47F, 0};
constexpr float kExit = 502.9F;
/// Where the money falls: the world's y, or its own space's when it falls in place.
constexpr float kMoneyFloor = -262.6F;
constexpr float kGoodsInterval = 0.5F * config::Delay;

} // namespace

void ShopPlay::describe(Schema& schema) {
    PlayController::describe(schema);
    schema.optional("mcLife", &ShopPlay::mcLife);
    schema.required("mcMonney", &ShopPlay::mcMonney);
    schema.required("arrDo", &ShopPlay::arrDo);
    schema.required("arrNguoi", &ShopPlay::arrNguoi);
    schema.required("arrLife", &ShopPlay::arrLife);
    schema.operation("playGame", &ShopPlay::playGame);
    schema.operation("oncompleteRun", &ShopPlay::oncompleteRun);
    // The guest sends this name as text when the bar is empty.
    schema.operation("runOut", &ShopPlay::runOut);
    schema.operation("completeDo", &ShopPlay::completeDo);
    schema.operation("showFail", &ShopPlay::showFail);
    schema.operation("oncompleteWin", &ShopPlay::oncompleteWin);
    schema.operation("showAgain", &ShopPlay::showAgain);
    schema.operation("oncompleteRunOut", &ShopPlay::oncompleteRunOut);
    schema.operation("onPlayMask", &ShopPlay::onPlayMask);
}

void ShopPlay::onStart() {
    // The game counts as won from the start. Losing the last life turns this to false through
    // decide, so a player who gets through the requests needs no further step to win.
    app().COMPLETE = true;
    missTake->get<Animator>()->play("none");
    mcMonney->hide();
    arrWord = settings_.words;
    arrThoai = voiceKeys(1, arrWord.count());
    // The second voice is numbered from 11 and runs beside the first: four words give S_1 to S_4
    // and S_11 to S_14, so one word index serves both lists.
    arrThoai1 = voiceKeys(11, 10 + arrWord.count());
    if (arrWord.count() >= 10) {
        arrThoai1.back() = "S_110"; // the tenth key of the second voice
    }
    app().LIST_FINAL = BrexRandom::creatArr1(arrWord.count() - 1);
    for (int item = 0; item < arrDo.count(); ++item) {
        popIn(arrDo[item], settings_.goodsGrowth)
            .after(settings_.goodsFirstAfter + item * kGoodsInterval)
            .then(this, [this] {
                if (settings_.goodsSoundOnArrival) {
                    playEff();
                }
                completeDo();
            });
    }
    // The goods cannot be pressed until a Yes switches them on.
    activeDo(false);
}

void ShopPlay::completeDo() {
    // The first guest comes as the last thing but one has grown.
    if (++count == arrDo.count() - 1) {
        playGame();
    }
}

void ShopPlay::playGame() {
    if (life <= 0) {
        return; // the game is lost: nobody else comes in
    }
    requestEnded_ = false;
    currentG = arrNguoi[indexHum];
    if (!currentG->isShown()) {
        return;
    }
    // Guests come round again, so the bubble, buttons and bar of an earlier visit are cleared
    // before the walk.
    guest().restart();
    currentG->setLocalPosition(kDoor);
    BrigeTween::moveLocalX(currentG, 0, settings_.walkInSeconds).after(settings_.walkInAfter).then(this, [this] {
        oncompleteRun();
    });
    // The sound plays at once, while the walk waits for walkInAfter.
    soundManager->playEff(S_XE);
}

void ShopPlay::oncompleteRun() {
    if (speaksSecondSet(indexHum)) {
        soundManager->playThoai1(arrThoai1[word()]);
    } else {
        soundManager->playThoai(arrThoai[word()]);
    }
    guest().showText(question(word()));
}

void ShopPlay::onClickYes() {
    if (!takesAnswers()) {
        return;
    }
    guest().onClickYes();
    // A Yes is not judged here, even if the shop lacks the thing. The mistake shows when the
    // player then presses one of the goods.
    activeDo(true);
    soundManager->playThoai(S_0Y);
}

void ShopPlay::onClickNo() {
    if (!takesAnswers()) {
        return;
    }
    guest().onClickNo();
    soundManager->playThoai(S_0N);
    // No is wrong only if the shop has the thing, and then costs a life. The guest leaves in both
    // cases.
    if (shopHas(word())) {
        showFail();
    }
    runOut();
}

void ShopPlay::onClickItem(Button& pressed) {
    if (!takesAnswers()) {
        return;
    }
    currentActive = pressed;
    // With the thing not in the shop, whatever is pressed is wrong and costs a life. The guest
    // stays, and the request ends later by No or by the bar.
    if (!shopHas(word())) {
        showTick(false);
        activeDo(false);
        showFail();
    } else if (arrDo[word()] == Ref<Node>(pressed.node())) {
        showTick(true);
        activeDo(false);
        showWin(pressed);
    } else {
        // The shop has the thing but another was pressed: this costs no life, and the goods stay
        // pressable for another try.
        showTick(false);
    }
}

void ShopPlay::activeDo(bool on) {
    activeItemClick(arrDo, on);
}

void ShopPlay::showFail() {
    if (life <= 0) {
        return;
    }
    // Lives go from the end of the list: with three left, arrLife[2] is hidden. The check above
    // keeps the index from falling below zero.
    arrLife[life - 1]->hide();
    if (--life > 0) {
        return;
    }
    decide(false);
    activeDo(false);
    guest().restart();
    endSoon();
}

void ShopPlay::showWin(Button& sold) {
    const Ref<Node> item = sold.node();
    const Vec3 at = currentG->localPosition();
    // The thing is about to fly to the guest, so its place among the goods is kept for showAgain.
    xmc = item->localPosition().x;
    ymc = item->localPosition().y;
    BrigeTween::moveLocal(item, at, settings_.flightSeconds).then(this, [this] { oncompleteWin(); });
    mcMonney->show();
    // In place, the money waits and then falls to a local y; otherwise it falls at once to a world
    // y. The same number therefore means a different height if the parent is moved or scaled.
    if (settings_.moneyFallsInPlace) {
        mcMonney->setLocalPosition(at);
        BrigeTween::moveLocalY(mcMonney, kMoneyFloor, config::MOVE).after(config::MOVE);
    } else {
        mcMonney->setLocalPosition({at.x, at.y, 0});
        BrigeTween::moveY(mcMonney, kMoneyFloor, config::Delay);
    }
    guest().humStatus(ShopGuest::G_MuaHang);
    // Stops the bar, so that it cannot end the request while the sale is still being shown. The
    // pleased face stays.
    guest().restart();
    after(config::CHANGE, [this] {
        // After the last sale the guest does not walk out; the game goes straight to the ending or
        // waits endAfterLastSale first.
        if (!isLastRequest()) {
            runOut();
        } else if (settings_.endAfterLastSale > 0) {
            performAfter("sence3", settings_.endAfterLastSale);
        } else {
            sence3();
        }
    });
}

void ShopPlay::oncompleteWin() {
    currentActive->node().hide();
    // The sold thing vanishes on reaching the guest and is back in its old place after this delay,
    // ready for later requests.
    performAfter("showAgain", config::CHANGE);
}

void ShopPlay::showAgain() {
    currentActive->node().setLocalPosition({xmc, ymc, 0});
    currentActive->node().show();
}

void ShopPlay::runOut() {
    // An answer and the bar can both get here for one request. A second walk out would move on by
    // two guests and two requests.
    if (std::exchange(requestEnded_, true)) {
        return;
    }
    activeDo(false);
    if (isLastRequest()) {
        guest().restart();
        endSoon();
        return;
    }
    // The walk starts later, so the guest who is leaving is held here and not read from currentG
    // then.
    const Ref<Node> leaving = currentG;
    after(config::CHANGE, [this, leaving] {
        BrigeTween::moveLocalX(leaving, kExit, settings_.walkOutSeconds).then(this, [this] { oncompleteRunOut(); });
    });
    if (settings_.arrivalSoundOnWayOut) {
        // Sounds config::MOVE before the walk out begins.
        after(config::CHANGE - config::MOVE, [this] { soundManager->playEff(S_XE); });
    }
}

void ShopPlay::oncompleteRunOut() {
    guest().humStatus(ShopGuest::G_BinhThuong);
    // Guests repeat but requests do not: three guests come as 0, 1, 2, 0, while index goes up
    // until the words run out.
    indexHum = (indexHum + 1) % arrNguoi.count();
    if (index + 1 < arrWord.count()) {
        ++index;
        playGame();
    }
}

void ShopPlay::onPlayMask() {
    after(config::MOVE, [this] { playGame(); });
}

void ShopEnding::describe(Schema& schema) {
    EndingController::describe(schema);
    schema.required("hum", &ShopEnding::hum);
}

void ShopEnding::onStart() {
    // Hidden by its scale until the tween at the end of this method grows it.
    btnReplay->node().setLocalScale(0);
    const bool won = app().COMPLETE;
    soundManager->playEff(won ? S_WIN : S_GAME_OVER);
    hum->findChild("win")->setShown(won);
    hum->findChild("lose")->setShown(!won);
    showResult(won);
    // The host hears of a win only; a lost game ends without a report.
    if (won) {
        report();
    }
    BrigeTween::scale(btnReplay->node(), 1, config::MOVE).after(kReplayGrowsAfter);
}

} // namespace lessons::grade
