/*
 * Runs rounds answered by tapping an animal, with one mark for right and wrong. stepgame sets
 * islock to true and says the word; checkYes and checkNo set it to false while the answer is
 * shown. A wrong answer leads back through combackGame or on through clickFailOver, and finished
 * rounds meet in changeScene.
 */
#include "phonics/games/M2.h"

#include "core/BrigeTween.h"

namespace lessons::M2Style {
namespace {
constexpr const char* kLoop = "LoopSound";
constexpr float kIntroductionAfter = 2;
constexpr float kPictureGrowth = 1;
/// The mark's states.
constexpr const char* kRightMark = "yes";
constexpr const char* kWrongMark = "no";
constexpr int kFailLimit = 3;
} // namespace

ENGINE_COMPONENT(M2, "M2Style.M2");

void M2::describe(Schema& schema) {
    // The plain describe is used instead of describeClouds, so a scene need not supply clouds or a
    // separate contentsYes.
    PanelGame::describe(schema);
    schema.required("_check", &M2::_check);
    schema.required("soundbroad", &M2::soundBroad);
    schema.required("contentNews", &M2::contentNews);
    schema.optional("_txtResults", &M2::txtResults);
    schema.required("_txtFinish", &M2::txtFinish);
    schema.operation(kLoop, &M2::LoopSound);
}

M2::M2() : PanelGame({.fireworksAfterButton = config::MOVE, .reportAfterFireworks = {config::Delay, 2}}) {}

void M2::onCreate() {
    // findParts is not called here, so this game fills the base's sound manager itself, and
    // beginGame does the same for the speaker's animator.
    _soundManager = soundGame->get<SoundManagerPhonic>();
    _checkAnimation = _check->get<Animator>();
    _check->hide();
    // The base reads its result words from contentsYes, so the copy has to come before
    // setResultContent.
    contentsYes = contentNews;
    listen(this, &M2::start);
    EventManager::StartListening(this, ROLLOVERM2, &M2::rollOverSound);
    recordEffect();
    setContent();
    setResultContent();
    getPosAminal();
    getPosEnd();
    startGame->show();
    mainGame->hide();
    endGame->hide();
    if (wasReplayed()) {
        start();
    }
}

std::string M2::contentText(const std::string& word) const {
    return colours(word, kPair, 2);
}

void M2::cue(Cue cue) {
    // The cue is the index into this table, so any change to the order or number of cues needs the
    // same change here.
    static constexpr int kClips[] = {1, 2, 3, 6, 4, 5}; // In the order of `Cue`.
    _soundManager->SoundBG(kClips[cue]);
}

void M2::placeAgain(const Ref<Node>& /*item*/, int /*k*/, int /*m*/) const {
    // The words found come back where their items stand.
}

void M2::startBegin() {
    effectScene();
    beginGame();
}

void M2::beginGame() {
    drawRounds();
    openPlayPanel();
    _soundAnim = soundBroad->get<Animator>();
    board("soundNoneBroad");
    cue(kWipe);
    after(kIntroductionAfter, [this] { readSoundIntroduction(); });
    hideAllAminals();
    after(2 * config::CHANGE, [this] { stepgame(); });
}

void M2::stepgame() {
    currentName = contentNews[word()];
    islock = true;
    _countFail = 0;
    board("SoundBroadNormal");
    say(word());
    // Only the first round starts the loop, because LoopSound re-arms itself; starting it in each
    // round would set several loops going at once.
    if (_count == 0) {
        performAfter(kLoop, 2 * config::CHANGE);
    }
}

void M2::LoopSound() {
    if (islock) {
        say(word());
    }
    performAfter(kLoop, 2 * config::CHANGE);
}

void M2::checkYes() {
    cue(kRight);
    _check->show();
    _checkAnimation->play(kRightMark);
    islock = false;
    _isCheckDones[_count] = true;
    say(word());
    board("soundNoneBroad");
    const Ref<Node> picture = aminals[word()];
    BrigeTween::scale(picture, 1, kPictureGrowth);
    // The slot is the round's number, so a missed round leaves its slot empty and later pictures
    // do not move up.
    picture->setPosition(_PosAminals[_count]);
    after(config::CHANGE, [this] { changeScene(); });
}

void M2::checkNo() {
    _check->show();
    _checkAnimation->play(kWrongMark);
    ++_countFail;
    islock = false;
    board("soundNoneBroad");
    readSoundWhenClick();
    after(config::CHANGE, [this] {
        // Wrong taps one and two reopen the round; the third gives it up, and clickFailOver then
        // waits once more before the change.
        if (_countFail >= kFailLimit) {
            clickFailOver();
        } else {
            combackGame();
        }
    });
}

void M2::combackGame() {
    islock = true;
    _check->hide();
    board("SoundBroadNormal");
}

void M2::clickFailOver() {
    _isCheckDones[_count] = false;
    isReplay = false;
    after(config::CHANGE, [this] { changeScene(); });
}

void M2::changeScene() {
    _check->hide();
    ++_count;
    effectScene();
    after(config::CHANGE, [this] { stepOrFinish(); });
}

} // namespace lessons::M2Style
