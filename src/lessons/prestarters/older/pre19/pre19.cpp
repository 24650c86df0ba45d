/*
 * Runs a lesson in which the child taps the instrument that is named. The widgets trigger events
 * that pre19 hears, and they share `_ilook`, `currentCheck` and `_NameFail` with it. beginGame
 * sets the order, and showContentStep lays out a turn and opens the input. A right tap goes
 * through yesEvent, clearSceneBegin, showConcert and changeScene to the next instrument, a wrong
 * one through failEvent to backToGame and the same instrument. After the last, finishGame presents
 * the players in the order asked, showAllConcert ends the show, and the replay starts again in the
 * same scene.
 */
#include "lessons/prestarters/older/pre19/pre19.h"

#include "core/Brige.h"
#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/events/EventManager.h"
#include "engine/animation/Animator.h"

namespace lessons::instruments {

namespace {
constexpr const char* kCurtainOpens = "OpenBegin";
constexpr const char* kCurtainCloses = "windowClose";
// The effects' numbers.
enum Effect { kRightTap, kWrongTap, kArrowShown, kIntroOpened };
} // namespace

ENGINE_COMPONENT(SoundManagerPre19, "SoundManagerPre19");
ENGINE_COMPONENT(Intro19, "Intro19");
ENGINE_COMPONENT(checkMusic, "com.zqk.kidgame.pre.pre19.checkMusic");
ENGINE_COMPONENT(ScaleGameButton, "com.zqk.kidgame.pre.pre19.ScaleGameButton");
ENGINE_COMPONENT(popup, "com.zqk.kidgame.pre.pre19.popup");
ENGINE_COMPONENT(pre19, "pre19");

// The relay takes its event names by position: open, close, start, replay.
Intro19::Intro19() : StartRelay({pre19::OPENINTRO, pre19::CLOSEINTRO, pre19::STARTGAME, pre19::REPLAYGAME}) {}

// `_ilook` reads the other way round from the flags of pre14 and pre15: true means that the
// instruments may be hovered and tapped.
bool ScaleGameButton::hovers() const {
    return pre19::_ilook;
}

void ScaleGameButton::onTap(const Pointer& /*pointer*/) {
    if (!pre19::_ilook) {
        return;
    }
    // Closed before the event goes out, so a second tap cannot count while this one is being
    // answered. backToGame or the next showContentStep opens it again.
    pre19::_ilook = false;
    if (node().name() == *pre19::currentCheck) {
        EventManager::TriggerEvent(pre19::CHECKYESEVENT);
        return;
    }
    // Stored before the trigger, because failEvent uses it to find the instrument that was tapped.
    pre19::_NameFail = node().name();
    EventManager::TriggerEvent(pre19::CHECKFAILEVENT);
    logInfo("point click");
}

void popup::describe(Schema& schema) {
    schema.operation("beginPosition", &popup::beginPosition);
}

void popup::beginPosition() {
    node().setLocalPosition({});
    node().setLocalPosition(vectorPopup[randomInt(1, 4)]);
    node().show();
}

void pre19::describe(Schema& schema) {
    // After the widgets, so that the name popup has hidden itself before the lesson first hides and shows it.
    schema.rank(Rank::Controller);
    schema.required("btnStart", &pre19::btnStart);
    schema.required("btnIntro", &pre19::btnIntro);
    schema.required("btnReplay", &pre19::btnReplay);
    schema.required("popup", &pre19::popup);
    schema.required("popupScale", &pre19::popupScale);
    schema.required("_txtPopup", &pre19::_txtPopup);
    schema.required("check", &pre19::check);
    schema.required("soundOB", &pre19::soundOB);
    schema.required("arrowhelp", &pre19::arrowhelp);
    schema.required("musicNote", &pre19::musicNote);
    schema.required("musicals", &pre19::musicals);
    schema.required("aminalPlays", &pre19::aminalPlays);
    schema.required("aminalOneConcerts", &pre19::aminalOneConcerts);
    schema.required("window", &pre19::window);
    schema.required("gamePlay", &pre19::gamePlay);
    schema.operation("savePosition", &pre19::savePosition);
    schema.operation("openIntro", &pre19::openIntro);
    schema.operation("DeActive", &pre19::DeActive);
    schema.operation("closeIntro", &pre19::closeIntro);
    schema.operation("beginGame", &pre19::beginGame);
    schema.operation("StartBeginGame", &pre19::StartBeginGame);
    schema.operation("hideAminalPlay", &pre19::hideAminalPlay);
    schema.operation("showContentStep", &pre19::showContentStep);
    schema.operation("checkViewOneConcert", &pre19::checkViewOneConcert);
    schema.operation("clearHide", &pre19::clearHide);
    schema.operation("randomPositionPopup", &pre19::randomPositionPopup);
    schema.operation("randomPositionMusical", &pre19::randomPositionMusical);
    schema.operation("hideMusical", &pre19::hideMusical);
    schema.operation("scalePopup", &pre19::scalePopup);
    schema.operation("yesEvent", &pre19::yesEvent);
    schema.operation("setPosCheck", &pre19::setPosCheck);
    schema.operation("failEvent", &pre19::failEvent);
    schema.operation("backToGame", &pre19::backToGame);
    schema.operation("setPosWhenFail", &pre19::setPosWhenFail);
    schema.operation("clearSceneBegin", &pre19::clearSceneBegin);
    schema.operation("showConcert", &pre19::showConcert);
    schema.operation("changeScene", &pre19::changeScene);
    schema.operation("getScaleFinish", &pre19::getScaleFinish);
    schema.operation("finishGame", &pre19::finishGame);
    schema.operation("readSoundResult", &pre19::readSoundResult);
    schema.operation("showAllConcert", &pre19::showAllConcert);
    schema.operation("showReplayGame", &pre19::showReplayGame);
    schema.operation("replayGameEvent", &pre19::replayGameEvent);
}

void pre19::onCreate() {
    // A lesson left in the middle of a turn would otherwise hand its open input to the next one.
    _ilook = false;
    currentCheck = std::string();
    _NameFail = std::string();
}

void pre19::onStart() {
    _animWindow = window->get<Animator>();
    _soundmanager = soundOB->get<SoundManagerPre19>();
    EventManager::StartListening(this, STARTGAME, &pre19::beginGame);
    EventManager::StartListening(this, OPENINTRO, &pre19::openIntro);
    EventManager::StartListening(this, CLOSEINTRO, &pre19::closeIntro);
    EventManager::StartListening(this, REPLAYGAME, &pre19::replayGameEvent);
    EventManager::StartListening(this, CHECKYESEVENT, &pre19::yesEvent);
    EventManager::StartListening(this, CHECKFAILEVENT, &pre19::failEvent);
    checkmusic = check->get<checkMusic>();
    // Kept before scalePopup first moves the popup; its later drops start from here.
    popupBeginPos = popupScale->localPosition();
    popup->hide();
    savePosition();
    musicNote->hide();
    _animWindow->play(kCurtainOpens);
}

// Splits the places into two groups at kFirstPair, which randomPositionMusical shuffles apart.
// Place n of the second group belongs to instrument kFirstPair + n.
void pre19::savePosition() {
    musicalPositionOne.clear();
    musicalPositionTwo.clear();
    for (int index = 0; index < musicals.count(); ++index) {
        (index < kFirstPair ? musicalPositionOne : musicalPositionTwo).push_back(musicals[index]->localPosition());
    }
}

void pre19::openIntro() {
    _animWindow->play(kCurtainCloses);
    btnStart->hide();
    _soundmanager->SoundSub(kIntroOpened);
    // Hiding waits for config::CHANGE, which leaves the curtain time to play. The method is given
    // by the name under which describe registers it.
    performAfter("DeActive", config::CHANGE);
}

void pre19::DeActive() {
    window->hide();
}

void pre19::closeIntro() {
    // openIntro ends with the window hidden, so it has to be shown again before the curtain plays
    // on it.
    window->show();
    _animWindow->play(kCurtainOpens);
    btnStart->show();
}

// Sets a new order but leaves the counters alone. For a replay it relies on finishGame and
// showReplayGame having put them back to 0.
void pre19::beginGame() {
    btnStart->hide();
    btnIntro->hide();
    _animWindow->play(kCurtainOpens);
    randomAll = ShuffleArray::createList(nameMusicals.count());
    after(kStartAfter, [this] { StartBeginGame(); });
}

void pre19::StartBeginGame() {
    gamePlay->show();
    hideAminalPlay(false);
    showContentStep(asked());
}

// The argument tells whether the players are shown: false hides them and true brings them back,
// whatever the method's name suggests.
void pre19::hideAminalPlay(bool shown) {
    for (const Ref<Node>& player : aminalPlays) {
        player->setShown(shown);
    }
}

// Takes its argument the same way: true shows the instruments.
void pre19::hideMusical(bool shown) {
    for (const Ref<Node>& instrument : musicals) {
        instrument->setShown(shown);
    }
}

// `index` numbers the word, the voice and the instrument alike, so `nameMusicals`, `musicals` and
// the sounds have to share one order. The misses start from 0 for the new instrument, and the
// arrow and concert of the turn before are put away.
void pre19::showContentStep(int index) {
    _txtPopup->setText(nameMusicals[index]);
    randomPositionPopup();
    randomPositionMusical();
    _ilook = true;
    _soundmanager->SoundMain(index);
    hideMusical(true);
    popup->show();
    scalePopup();
    arrowhelp->hide();
    _countFail = 0;
    // onTap compares a node's name with this, so the instruments' nodes have to be named as in
    // `nameMusicals`.
    currentCheck = nameMusicals[index];
    clearHide();
    closeCurtain();
}

void pre19::closeCurtain() {
    // DeActive may have hidden the window in an earlier step, so it is shown before the curtain
    // plays and hidden again afterwards.
    window->show();
    _animWindow->play(kCurtainCloses);
    performAfter("DeActive", config::CHANGE);
}

void pre19::clearHide() {
    for (const Ref<Node>& concert : aminalOneConcerts) {
        concert->hide();
    }
}

void pre19::checkViewOneConcert(int index) {
    clearHide();
    aminalOneConcerts[index]->show();
}

void pre19::randomPositionPopup() {
    const Vec3 place = vectorPopup[randomInt(0, 4)];
    popup->setLocalPosition({place.x, place.y - kPopupBelow, 0});
    popup->show();
}

// Shuffles each group within its own places, so an instrument does not cross from one group to the
// other. If `pair` begins with 1, instrument 0 goes to the place saved for instrument 1. Working
// from the saved places and not the current ones keeps two instruments from ending up on one spot.
void pre19::randomPositionMusical() {
    const List<int> pair = ShuffleArray::createList(kFirstPair);
    for (int index = 0; index < kFirstPair; ++index) {
        musicals[index]->setLocalPosition(musicalPositionOne[pair[index]]);
    }
    const List<int> rest = ShuffleArray::createList(musicalPositionTwo.count());
    for (int index = 0; index < musicalPositionTwo.count(); ++index) {
        musicals[kFirstPair + index]->setLocalPosition(musicalPositionTwo[rest[index]]);
    }
}

// Goes back to the saved place first. Otherwise repeated calls would start the fall from where the
// last one ended.
void pre19::scalePopup() {
    popupScale->setLocalPosition(popupBeginPos);
    BrigeTween::moveLocal(popupScale, popupBeginPos - Vec3{0, kPopupDrop, 0}, config::Delay);
    popupScale->setLocalScale(0);
    tween::scale(popupScale, 1, config::Delay);
}

void pre19::yesEvent() {
    checkmusic->YesSmile();
    setPosCheck(asked());
    _soundmanager->SoundSub(kRightTap);
    arrowhelp->hide();
    after(config::CHANGE, [this] { clearSceneBegin(); });
}

// Reads the instrument's present place, since randomPositionMusical moves the instruments between
// turns.
void pre19::setPosCheck(int index) {
    check->setLocalPosition(musicals[index]->localPosition() + kMarkAbove);
}

// Puts the mark over the instrument that was tapped, not the one asked for. `_count` does not
// change, so the turn goes on with the same instrument.
void pre19::failEvent() {
    checkmusic->NoSad();
    setPosWhenFail(findNameByMusical());
    _soundmanager->SoundSub(kWrongTap);
    ++_countFail;
    after(config::CHANGE, [this] { backToGame(); });
}

int pre19::findNameByMusical() const {
    return ShuffleArray::findIdbyContent(*_NameFail, nameMusicals);
}

void pre19::setPosWhenFail(int index) {
    setPosCheck(index);
}

void pre19::backToGame() {
    checkmusic->Normal();
    _ilook = true;
    // The first miss gives 1 and no arrow, the second gives 2 and shows it. The count is not
    // cleared here, so a further miss plays the arrow's sound again; showContentStep clears it.
    if (_countFail > 1) {
        arrowhelp->setLocalPosition(musicals[asked()]->localPosition() + kArrowBeside);
        arrowhelp->show();
        _soundmanager->SoundSub(kArrowShown);
    }
}

// Covers the change of scene: the instruments and the popup go at once, and the concert is set up
// config::CHANGE later, just before the window is hidden.
void pre19::clearSceneBegin() {
    window->show();
    _animWindow->play(kCurtainCloses);
    hideMusical(false);
    checkmusic->Normal();
    popup->hide();
    after(config::CHANGE, [this] {
        showConcert();
        DeActive();
    });
}

// The concert stays up for 3 * config::CHANGE. The input has been closed since the right tap and
// opens with the next turn.
void pre19::showConcert() {
    _soundmanager->soundReadResult(asked());
    checkViewOneConcert(asked());
    musicNote->show();
    after(3 * config::CHANGE, [this] { changeScene(); });
}

void pre19::changeScene() {
    // After the last instrument this lies past the end of `randomAll`, so asked() must not be used
    // until finishGame has set it back to 0.
    ++_count;
    musicNote->hide();
    if (_count < nameMusicals.count()) {
        showContentStep(asked());
        return;
    }
    after(2 * config::CHANGE, [this] { finishGame(); });
}

// Has to run before finishGame sets the players to scale 0, as these are the sizes they grow back
// to.
void pre19::getScaleFinish() {
    scaleFinishSave.clear();
    for (const Ref<Node>& player : aminalPlays) {
        scaleFinishSave.push_back(player->localScale());
    }
}

void pre19::finishGame() {
    hideAminalPlay(true);
    getScaleFinish();
    checkViewOneConcert(0);
    window->show();
    _animWindow->play(kCurtainCloses);
    performAfter("DeActive", config::CHANGE);
    popup->show();
    _countReadSound = 0;
    _count = 0;
    _countFail = 0;
    gamePlay->hide();
    const int players = aminalPlays.count();
    // Player n grows from kStartAfter + 2n and is named at 2n + 1.5, that is at 1.5, 3.5, 5.5 s
    // and so on. `randomAll` holds instrument numbers, so `aminalPlays` has to follow the order of
    // `nameMusicals`.
    for (int step = 0; step < players; ++step) {
        const int player = randomAll[step];
        aminalPlays[player]->setLocalScale(0);
        BrigeTween::scale(aminalPlays[player], scaleFinishSave[player], kPlayerGrowth)
            .after(kStartAfter + 2 * static_cast<float>(step));
        after(2 * static_cast<float>(step) + 1.5F, [this] { readSoundResult(); });
    }
    after(2 * static_cast<float>(players) + kStartAfter, [this] { showAllConcert(); });
}

// Takes its player from `_countReadSound` and not from an argument. It has to be called once per
// step, in order, with the counter at 0 before the first call, as finishGame sees to.
void pre19::readSoundResult() {
    const int player = randomAll[_countReadSound];
    _soundmanager->SoundMain(player);
    _txtPopup->setText(nameMusicals[player]);
    ++_countReadSound;
    scalePopup();
}

void pre19::showAllConcert() {
    // The number after the last instrument stands for the joint concert: with 5 players, 0 to 4
    // would be the single sounds and 5 this one.
    _soundmanager->soundReadResult(aminalPlays.count());
    popup->hide();
    after(2 * config::CHANGE, [this] { showReplayGame(); });
}

void pre19::showReplayGame() {
    btnReplay->show();
    _count = 0;
    _countFail = 0;
    _countReadSound = 0;
    tellHost(*this, config::Delay);
}

// Replays within the same scene. The players shown by finishGame are hidden here, and beginGame
// draws a new order.
void pre19::replayGameEvent() {
    btnReplay->hide();
    hideAminalPlay(false);
    beginGame();
}

} // namespace lessons::instruments
