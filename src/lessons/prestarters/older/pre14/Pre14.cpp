/*
 * Runs a tap-the-named-animal lesson as a chain of timed steps. Events from the buttons and the
 * animals enter through the listeners set in startUp, and beginStartGamne begins the first turn. A
 * turn passes from startStepGame through showBabySpeak to babyBackNormal, which opens the input. A
 * right tap leads through showAminal to changeScene, a wrong one through checkFail to comeBackGame
 * and the same animal again. `ilock` keeps taps out while a step is pending, and `_count` indexes
 * `randoms`, so asked() holds good until the last animal has been answered. finishGame then
 * schedules the roll call.
 */
#include "lessons/prestarters/older/pre14/Pre14.h"

#include "core/Brige.h"
#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/events/EventManager.h"
#include "core/sound/PlayMp3.h"
#include "engine/animation/Animator.h"

namespace lessons::pre14 {

namespace {
constexpr Vec3 kParked{-800, 0, 0};
constexpr float kUpsideDown = 180;
// The mark's states.
constexpr const char* kNoMark = "checkNone";
constexpr const char* kRightMark = "check";
constexpr const char* kWrongMark = "checkFail";
} // namespace

ENGINE_COMPONENT(Pre14, "Pre14");

void Pre14::describe(Schema& schema) {
    schema.required("bgs", &Pre14::bgs);
    schema.required("Aminals", &Pre14::Aminals);
    schema.required("mainbg", &Pre14::mainbg);
    schema.required("soundmp3", &Pre14::soundmp3);
    schema.required("faceCheck", &Pre14::faceCheck);
    schema.required("popUp", &Pre14::popUp);
    schema.required("txtPopup", &Pre14::txtPopup);
    schema.required("babyAction", &Pre14::babyAction);
    schema.required("mcArrow", &Pre14::mcArrow);
    schema.required("btnPlayAgain", &Pre14::btnPlayAgain);
    schema.required("startGamebg", &Pre14::startGamebg);
    schema.required("gameMain", &Pre14::gameMain);
    schema.operation("beginStartGamne", &Pre14::beginStartGamne);
    schema.operation("startStepGame", &Pre14::startStepGame);
    schema.operation("OpenSoundHelp", &Pre14::OpenSoundHelp);
    schema.operation("rollOverSound", &Pre14::rollOverSound);
    schema.operation("readsoundOver", &Pre14::readsoundOver);
    schema.operation("readSoundWhenOver", &Pre14::readSoundWhenOver);
    schema.operation("clickAminals", &Pre14::clickAminals);
    schema.operation("clickOnAminal", &Pre14::clickOnAminal);
    schema.operation("clearAminalBGs", &Pre14::clearAminalBGs);
    schema.operation("checkViewBg", &Pre14::checkViewBg);
    schema.operation("showBabySpeak", &Pre14::showBabySpeak);
    schema.operation("babyBackNormal", &Pre14::babyBackNormal);
    schema.operation("showAminal", &Pre14::showAminal);
    schema.operation("changeScene", &Pre14::changeScene);
    schema.operation("checkFail", &Pre14::checkFail);
    schema.operation("comeBackGame", &Pre14::comeBackGame);
    schema.operation("finishGame", &Pre14::finishGame);
    schema.operation("clearWhenFinish", &Pre14::clearWhenFinish);
    schema.operation("showIntroAminal", &Pre14::showIntroAminal);
    schema.operation("backToReturn", &Pre14::backToReturn);
    schema.operation("showTheEnd", &Pre14::showTheEnd);
    schema.operation("restartGamne", &Pre14::restartGamne);
}

// Mends the spelling for display alone, giving "A bird". The id itself has to stay "brid", because
// taps are judged by comparing a node's name with `contents`.
std::string Pre14::wordOf(std::string_view id) {
    return id == "brid" ? std::string("bird") : std::string(id);
}

void Pre14::onCreate() {
    // A lesson left in the middle of a turn would otherwise hand its open input to the next one.
    ilock = true;
    nameAminal = std::string();
}

void Pre14::onStart() {
    run(startUp());
}

// The handlers use soundManager and babyStatic, so both are fetched before the listeners are set.
// An event triggered during the one-second wait does not reach this lesson.
Routine Pre14::startUp() {
    soundManager = soundmp3->get<SoundManagerPre14>();
    mcArrow->setLocalPosition(kParked);
    popUp->setLocalScale(0);
    randoms = ShuffleArray::Shuffle(lists);
    co_await waitSeconds(1);

    babyStatic = babyAction->get<BabyStatic>();
    EventManager::StartListening(this, CLICKAMINALS, &Pre14::clickAminals);
    EventManager::StartListening(this, "readSoundWhenOver", &Pre14::readsoundOver);
    EventManager::StartListening(this, "runSoundHelp", &Pre14::OpenSoundHelp);
    EventManager::StartListening(this, "rollOverSound", &Pre14::rollOverSound);
    EventManager::StartListening(this, STARTGAME, &Pre14::beginStartGamne);
    EventManager::StartListening(this, REPLAYGAME, &Pre14::restartGamne);
    babyStatic->Normal();
    startGamebg->show();
    gameMain->hide();
}

// checkAnin is fetched here and not in startUp, so this has to run before startStepGame or a tap
// plays a mark. The closed `ilock` keeps taps away until then.
void Pre14::beginStartGamne() {
    startGamebg->hide();
    gameMain->show();
    checkAnin = faceCheck->get<Animator>();
    checkAnin->play(kNoMark);
    PlayMp3::beginOn(*soundmp3);
    startStepGame();
}

void Pre14::showPopup(std::string_view id, float seconds) {
    txtPopup->setText("A " + wordOf(id));
    // Back to 0 first, so that the popup grows anew even when it still stands at kPopupScale from
    // the turn before.
    popUp->setLocalScale(0);
    BrigeTween::scale(popUp, kPopupScale, seconds);
}

// Leaves the input closed. The mascot speaks after 0.5 s and babyBackNormal opens the taps 0.5 s
// later, so a turn takes its first tap about one second in.
void Pre14::startStepGame() {
    const int animal = asked();
    _countFail = 0;
    checkAnin->play(kNoMark);
    showPopup(contents[animal], config::MOVE);
    arrowPosition(Aminals[animal]);
    after(kSpeakAfter, [this] { showBabySpeak(); });
}

// Hides and places the arrow for the new turn; checkFail shows it later if it is needed. The
// rotation is cleared first, because the arrow may still be turned over from the bird's turn.
void Pre14::arrowPosition(Ref<Node> target) {
    mcArrow->setLocalRotation({});
    mcArrow->hide();
    mcArrow->setLocalPosition(vectors[asked()]);
    if (target->name() == Aminals[kBird]->name()) {
        mcArrow->setLocalRotation({0, 0, kUpsideDown});
    }
}

void Pre14::showBabySpeak() {
    babyStatic->speak();
    soundManager->SoundMain(asked());
    after(kSpeakAfter, [this] { babyBackNormal(); });
}

void Pre14::babyBackNormal() {
    babyStatic->Normal();
    ilock = false;
}

// The event carries no argument, so the animal writes `nameAminal` before triggering it and the id
// is read back here.
void Pre14::readsoundOver() {
    readSoundWhenOver(*nameAminal);
}

void Pre14::readSoundWhenOver(std::string_view id) {
    soundManager->soundReadResult(findIDBySound(id));
}

int Pre14::findIDBySound(std::string_view name) const {
    return ShuffleArray::findIdbyContent(name, contents);
}

void Pre14::OpenSoundHelp() {
    soundManager->SoundMain(0);
}

void Pre14::rollOverSound() {
    soundManager->SoundSub(0);
}

void Pre14::clickAminals() {
    clickOnAminal(*nameAminal);
}

// Judges the tap against the id at asked(): if `randoms` begins with 2, the first right answer is
// "brid". Closing `ilock` first turns further taps away until comeBackGame or the next turn's
// babyBackNormal opens it.
void Pre14::clickOnAminal(std::string_view id) {
    ilock = true;
    checkAnin->reset();
    if (id == contents[asked()]) {
        soundManager->SoundSub(0);
        babyStatic->smile();
        checkAnin->play(kRightMark);
        after(config::CHANGE / 2, [this] { showAminal(); });
        return;
    }
    checkAnin->play(kWrongMark);
    soundManager->SoundSub(1);
    babyStatic->sad();
    after(config::CHANGE / 2, [this] { checkFail(); });
}

void Pre14::clearAminalBGs() {
    for (const Ref<Node>& picture : bgs) {
        picture->hide();
    }
}

// `id` is an index into `bgs`, which has to run parallel to `contents`. Clearing first leaves a
// single picture up.
void Pre14::checkViewBg(int id) {
    clearAminalBGs();
    bgs[id]->show();
}

void Pre14::showAminal() {
    mainbg->hide();
    soundManager->soundReadResult(asked());
    checkViewBg(asked());
    checkAnin->play(kNoMark);
    after(config::CHANGE / 2, [this] { changeScene(); });
}

void Pre14::changeScene() {
    // After the tenth animal `_count` is 10, past the end of `randoms`, so asked() must not be
    // used from then on. `ilock` is still closed from the right tap, which keeps a tap from
    // reaching it.
    ++_count;
    mainbg->show();
    clearAminalBGs();
    if (_count < contents.count()) {
        startStepGame();
        return;
    }
    after(config::CHANGE / 2, [this] { finishGame(); });
    clearAminalBGs();
    popUp->setLocalScale(0);
}

void Pre14::checkFail() {
    ++_countFail;
    checkAnin->reset();
    checkAnin->play(kWrongMark);
    babyStatic->Normal();
    after(config::CHANGE / 2, [this] { comeBackGame(); });
    // Misses 1 and 2 fail this test; on miss 3, 3 > 2 holds, the arrow appears and the count
    // starts again from 0. The arrow then stays up until the next turn hides it.
    if (_countFail > kMissesBeforeArrow) {
        _countFail = 0;
        mcArrow->show();
    }
}

void Pre14::comeBackGame() {
    checkAnin->play(kNoMark);
    ilock = false;
}

void Pre14::finishGame() {
    clearWhenFinish();
    // Ten animals 2 s apart start at 1, 3, 5 and so on up to 19 s, and the end follows at 10 * 2 +
    // 4 = 24 s. The animal's index is copied into the callback, which runs long after the loop is
    // over.
    for (int step = 0; step < randoms.count(); ++step) {
        after(kRollCallStep * static_cast<float>(step) + 1,
              [this, animal = randoms[step]] { showIntroAminal(animal); });
    }
    after(kRollCallStep * static_cast<float>(randoms.count()) + kEndAfterRollCall, [this] { showTheEnd(); });
}

// Has to run before the roll call, which grows the animals back to the scales saved here. A scale
// is read before it is set to 0, and the list follows the order of `Aminals`, not that of
// `randoms`.
void Pre14::clearWhenFinish() {
    vectorScaleFinishs.clear();
    for (const Ref<Node>& animal : Aminals) {
        vectorScaleFinishs.push_back(animal->localScale());
        animal->setLocalScale(0);
    }
}

void Pre14::showIntroAminal(int index) {
    tween::scale(Aminals[index], vectorScaleFinishs[index], kRollCallGrowth);
    showPopup(contents[index], kRollCallGrowth);
    babyStatic->speak();
    soundManager->SoundMain(index);
    after(config::CHANGE / 2, [this] { backToReturn(); });
}

void Pre14::backToReturn() {
    babyStatic->Normal();
}

void Pre14::showTheEnd() {
    popUp->setLocalScale(0);
    btnPlayAgain->show();
    tellHost(*this, config::Delay);
}

// The lesson is not rewound in place: its node is destroyed before replayGame is called, so no
// counter or order is reset here.
void Pre14::restartGamne() {
    node().destroy();
    config::replayGame();
}

} // namespace lessons::pre14
