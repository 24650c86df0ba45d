/*
 * Runs the fruit game as a chain of bus events and delayed callbacks. `ZQKEvent::Gamelock` is the
 * shared input switch, and true means that taps are taken. A tap on a fruit closes it and arrives
 * as `checkYes` or `checkNo`, and each of these leads to a delayed callback that opens it again. A
 * turn ends in `completeOnGame` or `clockComplete`, which store the score under `kind()`; `_count`
 * may move on only after that. The next turn then waits for the popup's button, except after the
 * last one, which leads to `finishGame`.
 */
#include "lessons/prestarters/older/prestarts01_04/PreStarters0104.h"

#include "core/Brige.h"
#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/leaving.h"
#include "core/sound/PlayMp3.h"
#include "core/sound/SoundMain.h"
#include "effects/motion/idleMotions.h"
#include "effects/views/itemShows.h"
#include "lessons/prestarters/older/prestarts01_04/companions.h"

namespace lessons::prestarts01_04 {

namespace {
// Where each sound is in the `SoundMain`'s effects.
constexpr int kWrongTap = 1;
constexpr int kLanded = 3;
constexpr int kTimeUp = 5;
constexpr int kTurnWon = 6;
constexpr int kHelp = 7;
constexpr int kBoard = 8;

// Where a new fruit may be: x from -500 to 299, y from -300 to 200.
constexpr int kFruitXRange = 800;
constexpr int kFruitXShift = -500;
constexpr int kFruitTop = 200;
constexpr int kFruitDrop = -500;

// Added to the car's resting place, so the shake reaches 50 to the right of where the car stands.
constexpr Vec3 kShakeReach{50, 0, 0};
constexpr float kShakeSeconds = 0.4F;
constexpr int kShakeRuns = -1;
constexpr int kTargetBlinks = 5;
constexpr int kResultBlinks = 2;
constexpr float kResultStagger = 1;

// Full scores from which the board shows one, two or three stars.
constexpr int kForOneStar = 2;
// Each number is the least that earns its stars: 2 or 3 full scores give one star, 4 or 5 give
// two.
constexpr int kForTwoStars = 4;
constexpr int kForThreeStars = 6;
} // namespace

ENGINE_COMPONENT(PreStarters0104, "PreStarters0104");

// The three optional fields have defaults in the header; the rest have to come from the scene.
void PreStarters0104::describe(Schema& schema) {
    schema.required("mainGame", &PreStarters0104::mainGame);
    schema.required("shopCar", &PreStarters0104::shopCar);
    schema.required("effect", &PreStarters0104::effect);
    schema.required("sound", &PreStarters0104::sound);
    schema.required("check", &PreStarters0104::check);
    schema.required("baby", &PreStarters0104::baby);
    schema.required("broadGame", &PreStarters0104::broadGame);
    schema.required("broadResult", &PreStarters0104::broadResult);
    schema.required("btnStart", &PreStarters0104::btnStart);
    schema.required("btnIntro", &PreStarters0104::btnIntro);
    schema.required("btnReplay", &PreStarters0104::btnReplay);
    schema.required("popupintro", &PreStarters0104::popupintro);
    schema.required("popup", &PreStarters0104::popup);
    schema.required("alert", &PreStarters0104::alert);
    schema.required("btnPause", &PreStarters0104::btnPause);
    schema.required("btnContinue", &PreStarters0104::btnContinue);
    schema.required("OBclockCount", &PreStarters0104::OBclockCount);
    schema.required("fruits", &PreStarters0104::fruits);
    schema.required("contents", &PreStarters0104::contents);
    schema.optional("MAX", &PreStarters0104::MAX);
    schema.optional("MAXFRUIT", &PreStarters0104::MAXFRUIT);
    schema.optional("scaleVector", &PreStarters0104::scaleVector);
    schema.required("txtShow", &PreStarters0104::txtShow);
    schema.required("txtResultContent", &PreStarters0104::txtResultContent);
    schema.required("saos", &PreStarters0104::saos);
}

void PreStarters0104::onStart() {
    setZQKEvent();
}

// A lesson destroyed while paused never reaches `onCountinue`, so its pause is ended here.
void PreStarters0104::onDestroy() {
    if (isPaused_) {
        endOwnPause();
    }
}

void PreStarters0104::setZQKEvent() {
    // No fruit has been made yet; `calSettingOnPlayGame` closes the input before it makes them.
    ZQKEvent::Gamelock = true;
    EventManager::StartListening(this, ZQKEvent::YES, &PreStarters0104::checkYes);
    EventManager::StartListening(this, ZQKEvent::NO, &PreStarters0104::checkNo);
    EventManager::StartListening(this, ZQKEvent::STARTGAME, &PreStarters0104::startBegin);
    EventManager::StartListening(this, ZQKEvent::REPLAYGAME, &PreStarters0104::replayGame);
    EventManager::StartListening(this, ZQKEvent::CLOCKCOMPLETE, &PreStarters0104::clockComplete);
    EventManager::StartListening(this, ZQKEvent::PAUSE, &PreStarters0104::onPause);
    EventManager::StartListening(this, ZQKEvent::COUNTINUE, &PreStarters0104::onCountinue);
    EventManager::StartListening(this, ZQKEvent::STEPGAME, &PreStarters0104::onStepGame);
    EventManager::StartListening(this, ZQKEvent::OPENINTRO, &PreStarters0104::onOpenintro);
    EventManager::StartListening(this, ZQKEvent::BEGIN, &PreStarters0104::onStartBegin);
    _soundManager = sound->get<SoundMain>();
    clockControl = OBclockCount->get<ClockFruit>();
    clockControl->setEnabled(false);
    for (const Ref<Node>& hidden : {broadResult, btnReplay, broadGame, popup, btnPause, btnContinue, popupintro}) {
        hidden->hide();
    }
    btnStart->show();
    btnIntro->show();
    // An index, not a count: with six kinds it is 5, and `_count` runs from 0 to 5.
    MaxLength = contents.count() - 1;
}

void PreStarters0104::onOpenintro() {
    popupintro->show();
    _soundManager->SoundEffect(kHelp);
}

// If the node has a `ShowItem`, its show comes first and the game is set up only when
// `ZQKEvent::BEGIN` reaches `onStartBegin`. Otherwise the game is set up at once.
void PreStarters0104::startBegin() {
    btnStart->hide();
    btnIntro->hide();
    popupintro->hide();
    if (node().childCount() > 0) {
        PlayMp3::beginOn(node());
    }
    if (const auto show = get<ShowItem>()) {
        show->Begin();
        return;
    }
    calSettingOnPlayGame();
}

void PreStarters0104::onStartBegin() {
    clockControl->setEnabled(true);
    calSettingOnPlayGame();
}

void PreStarters0104::calSettingOnPlayGame() {
    broadGame->show();
    // The fruits can be tapped as soon as they are made, but nothing may be caught before the first turn.
    ZQKEvent::Gamelock = false;
    // `kind()` looks up `_count` in this list, so it has to be filled before the first
    // `stepGamescene`. If it begins 2, 0, the first turn wants `contents[2]` and the second
    // `contents[0]`.
    _randoms = ShuffleArray::createList(contents.count());
    createFruit();
    after(config::Delay, [this] { stepGamescene(); });
}

// Each fruit's kind is drawn on its own, so a kind may have fewer fruits than `MAXFRUIT`. The same
// fruit can count more than once in a turn, because `resetFLy` brings each catch back into view.
void PreStarters0104::createFruit() {
    _carPos = shopCar->anchoredPosition();
    items = List<Ref<Node>>(MAX);
    // The number is both the fruit's name and its slot in `items`, so the shuffled order changes
    // only which fruit is made first.
    for (const int x : ShuffleArray::createList(MAX)) {
        const int t = randomInt(0, fruits.count());
        Node& fruit = Node::create(concat("cuty", x), mainGame);
        auto& picture = fruit.add<Image>();
        picture.picture = fruits[t]->picture;
        picture.sizeToPicture();
        // The index into `fruits` is also the index into `contents`, which is why `FlyClick` can
        // compare it with `currentType`. The two lists must keep the same order.
        fruit.add<FlyClick>().type = t;
        fruit.add<Swim>();
        fruit.setTag("Player");
        fruit.setLocalPosition({static_cast<float>(randomInt(0, kFruitXRange) + kFruitXShift),
                                static_cast<float>(kFruitTop + randomInt(0, kFruitDrop)), 0});
        fruit.setLocalScale(scaleVector);
        items[x] = fruit;
    }
    // Made once and held. `completeOnGame` resumes this same tween at each landing, and `resetFLy`
    // or `readSoundComplete` pauses it again.
    tweenShop = BrigeTween::moveLoopRect(shopCar, _carPos + kShakeReach, kShakeSeconds, kShakeRuns);
    tweenShop.pause();
    IntScore = List<int>(contents.count(), 0);
    currentGame = Ref<Node>();
}

// Starts the turn that `_count` points at, so the callers must have moved `_count` on already. It
// resets the catches and the clock, and opens the input once `currentType` holds the new kind.
void PreStarters0104::stepGamescene() {
    txtShow[0]->setText(concat("Target:", MAXFRUIT, " ", contents[kind()]));
    countFruit = 0;
    txtShow[1]->setText(concat("Done:  ", 0));
    currentType = kind();
    _soundManager->playbegin(kind());
    baby->get<Animator>()->restart("manNormal");
    check->get<Animator>()->restart("none");
    btnPause->show();
    // `BeginCount` only winds the clock up; it does not run until `ContinueTime`.
    clockControl->BeginCount();
    clockControl->ContinueTime();
    isTurnOpen_ = true;
    ZQKEvent::Gamelock = true;
    BrigeTween::TextAlpha(txtShow[0]->node(), kTargetBlinks);
}

// Handles a right tap, for which `FlyClick` has already closed the input and set `currentGame`.
// The input stays closed and the clock stands still until `resetFLy`, so the ride to the car costs
// the child no time.
void PreStarters0104::checkYes() {
    const Ref<Node> fruit = currentGame;
    if (!fruit) {
        return;
    }
    // The swimming has to stop first, or it would move the fruit as well while it rides to the
    // car.
    fruit->get<Swim>()->PauseGo();
    baby->get<Animator>()->restart("manSmile");
    clockControl->PauseTime();
    check->get<Animator>()->restart("none");
    // As a child of the car, the fruit has the car's own place as its zero position, which is the
    // target of the move below.
    fruit->setParent(shopCar);
    BrigeTween::moveRectComplete(this, fruit, {}, config::Delay, [this] { completeOnGame(); });
}

// Runs when the catch has landed, and either wins the turn or goes on with it. With `MAXFRUIT` at
// 5, the fourth catch leads to `resetFLy` and the fifth to `readSoundComplete`. On a win the clock
// is left paused, as `checkYes` put it, until the next turn winds it up.
void PreStarters0104::completeOnGame() {
    const Ref<Node> fruit = currentGame;
    if (fruit) {
        fruit->setParent(mainGame);
        fruit->hide();
    }
    tweenShop.resume();
    effect->play();
    _soundManager->SoundEffect(kLanded);
    countFruit += 1;
    baby->get<Animator>()->play("manNormal");
    txtShow[1]->setText(concat("Done:   ", countFruit));
    if (countFruit >= MAXFRUIT) {
        // The turn is won: scored by its kind, so that each line of the board shows its own fruit's catch.
        _soundManager->SoundEffect(kTurnWon);
        alert->setText("Congratulations!");
        IntScore[kind()] = countFruit;
        closeTurn();
        after(config::MOVE, [this] { readSoundComplete(); });
        return;
    }
    after(config::MOVE, [this] { resetFLy(); });
}

// Undoes what `checkYes` stopped: the input opens again, provided the turn is still open, the
// caught fruit returns to the scene and the clock runs on.
void PreStarters0104::resetFLy() {
    if (isTurnOpen_) {
        ZQKEvent::Gamelock = true;
    }
    tweenShop.pause();
    if (const Ref<Node> fruit = currentGame) {
        fruit->setParent(mainGame);
        fruit->show();
    }
    clockControl->ContinueTime();
}

// Follows a won turn. With six kinds, `_count` is 5 in the last turn, and the board comes without
// a popup.
void PreStarters0104::readSoundComplete() {
    if (_count >= MaxLength) {
        after(config::CHANGE, [this] { finishGame(); });
        return;
    }
    popup->show();
    // Has to come before `_count` moves on, or `kind()` would name the next turn's fruit.
    _soundManager->SoundContentEnd(kind());
    tweenShop.pause();
    _count += 1;
    awaitsNextTurn_ = true;
}

void PreStarters0104::onStepGame() {
    // Only the first press after a turn's end counts. Without this check, a second press would
    // restart the turn that has just begun.
    if (!awaitsNextTurn_) {
        return;
    }
    awaitsNextTurn_ = false;
    // The fruit that won the last turn is still in the car, out of sight; one that timed out has none.
    const Ref<Node> lastCaught = currentGame;
    currentGame = Ref<Node>();
    stepGamescene();
    popup->hide();
    if (lastCaught) {
        lastCaught->setParent(mainGame);
        lastCaught->show();
    }
}

// The clock runs on after a wrong tap, so the wait until `comBackGame` costs the child time.
void PreStarters0104::checkNo() {
    check->get<Animator>()->restart("No");
    _soundManager->SoundEffect(kWrongTap);
    baby->get<Animator>()->restart("manSad");
    after(config::Delay, [this] { comBackGame(); });
}

void PreStarters0104::comBackGame() {
    // Time may have run out while the mark was up. Without this check, fruits could be tapped
    // behind the popup.
    if (isTurnOpen_) {
        ZQKEvent::Gamelock = true;
    }
    check->get<Animator>()->play("none");
}

void PreStarters0104::clockComplete() {
    // The time counts only against an open turn; a turn that is already won keeps its score and
    // its popup.
    if (!isTurnOpen_) {
        return;
    }
    // A turn that times out keeps its partial catch: three fruits show as 3/5 on the board, but
    // are no full score.
    IntScore[kind()] = countFruit;
    closeTurn();
    if (_count >= MaxLength) {
        after(config::CHANGE, [this] { finishGame(); });
        return;
    }
    popup->show();
    alert->setText("Time's up");
    btnContinue->hide();
    _soundManager->SoundEffect(kTimeUp);
    _count += 1;
    awaitsNextTurn_ = true;
}

void PreStarters0104::closeTurn() {
    isTurnOpen_ = false;
    ZQKEvent::Gamelock = false;
    btnPause->hide();
    btnContinue->hide();
}

void PreStarters0104::onPause() {
    // A second pause would store the already closed input in `wasOpenAtPause_`, and taps would
    // stay closed after continuing.
    if (isPaused_) {
        return;
    }
    isPaused_ = true;
    wasOpenAtPause_ = ZQKEvent::Gamelock;
    ZQKEvent::Gamelock = false;
    btnPause->hide();
    btnContinue->show();
    gameClock().setTimeScale(0);
}

void PreStarters0104::onCountinue() {
    if (!isPaused_) {
        return;
    }
    isPaused_ = false;
    popup->hide();
    // A catch on its way to the car keeps the input closed until it has landed.
    ZQKEvent::Gamelock = wasOpenAtPause_ && isTurnOpen_;
    // The pause button returns only if there is still a turn to pause.
    btnPause->setShown(isTurnOpen_);
    btnContinue->hide();
    gameClock().setTimeScale(1);
}

void PreStarters0104::finishGame() {
    broadResult->show();
    for (const Ref<Node>& hidden : {broadGame, popup, btnPause, btnContinue}) {
        hidden->hide();
    }
    _soundManager->SoundEffect(kBoard);
    // The fruits' tweens are ended here, since the game is over and its board hidden.
    for (const Ref<Node>& fruit : items) {
        BrigeTween::Kill(fruit);
    }
    currentGame = Ref<Node>();
    int fullScores = 0;
    // Stops at the shorter list, so a kind without a line on the board is neither shown nor
    // counted as a full score.
    for (int x = 0; x < contents.count() && x < txtResultContent.count(); ++x) {
        const Ref<Label> line = txtResultContent[x];
        line->setText(concat(contents[x], ":    ", IntScore[x], "/", MAXFRUIT));
        // Each line stays invisible until its own blink begins: the first at once, the third after
        // two seconds.
        line->setAlpha(0);
        after(kResultStagger * static_cast<float>(x), [line] { BrigeTween::TextAlpha(line->node(), kResultBlinks); });
        fullScores += IntScore[x] == MAXFRUIT ? 1 : 0;
    }
    tellHost(*this, config::Delay);
    showStars(fullScores);
}

void PreStarters0104::showStars(int fullScores) {
    if (fullScores > kForThreeStars) {
        return;
    }
    // With 5 full scores `lit` is 2, so stars 0 and 1 are shown and star 2 is hidden.
    const int lit = fullScores >= kForThreeStars ? 3
                    : fullScores >= kForTwoStars ? 2
                    : fullScores >= kForOneStar  ? 1
                                                 : 0;
    for (int star = 0; star < saos.count(); ++star) {
        saos[star]->setShown(star < lit);
    }
}

void PreStarters0104::replayGame() {
    node().destroy();
    config::replayGame();
}

} // namespace lessons::prestarts01_04
