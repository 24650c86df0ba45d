/*
 * Runs the rounds of a panel game around one gate, `islock`: while it is true the clouds fly and
 * the word is repeated, and a judged tap closes it. A right tap leads through `DropDown` and
 * `viewPicture` to `changeScene`; a wrong one reopens the gate or, at the limit, gives the round
 * up. `_count` picks the word through the drawn order, so it moves on only once the round's
 * picture is dealt with.
 */
#include "phonics/games/Pre08.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/sound/SoundMain.h"

namespace lessons::Pre08Game {
namespace {
constexpr const char* kLoop = "cloudFlyLoop";
constexpr int kFailLimit = 3;
constexpr float kPictureGrowth = 0.1F;
constexpr float kPulse = 1.2F;
constexpr int kPulses = 3;
constexpr Vec3 kOutOfView{900, 0, 0}; ///< In the world, beside the view.
} // namespace

ENGINE_COMPONENT(Pre08, "Pre08.Pre08");

void Pre08::describe(Schema& schema) {
    describeClouds(schema);
    schema.operation(kLoop, &Pre08::cloudFlyLoop);
}

Pre08::Pre08() : PanelGame({.fireworksAfterButton = config::MOVE, .reportAfterFireworks = {3 * config::Delay, 0}}) {}

void Pre08::onCreate() {
    findParts();
    fireWorks->hide();
    getPosAminal(POSMAX);
    getPosEnd();
    setCloudFly();
    setContent();
    setResultContent();
    endGame->hide();
    listen(this, &Pre08::start);
    effectMask->hide();
    recordEffect();
    // A replayed scene begins at once, without the wipe of `startBegin`; the start is claimed only
    // in that case.
    if (wasReplayed() && claimStart()) {
        beginGame();
    }
}

List<int> Pre08::playAgainOrder() const {
    List<int> rounds;
    for (int r = 0; r < aminalEndGames.count(); ++r) {
        rounds.push_back(r);
    }
    return rounds;
}

// Fills the end slots from the first without centring: two returning items take slots 0 and 1,
// whatever `m` is.
void Pre08::placeAgain(const Ref<Node>& item, int k, int /*m*/) const {
    item->setPosition(_PosEnds[k]);
}

void Pre08::startBegin() {
    effectScene();
    beginGame();
}

// The draw comes first because `word()` reads the drawn order, which the loop and `stepgame` both
// use.
void Pre08::beginGame() {
    drawRounds();
    after(config::MOVE, [this] { readSoundIntroduction(); });
    hideAllAminals();
    openPlayPanel();
    cloudFlyLoop();
    after(config::CHANGE, [this] { stepgame(); });
}

void Pre08::stepgame() {
    islock = true;
    board("SoundBroadNormal");
    currentName = contentsYes[word()];
    _countFail = 0;
    // Brings back the cloud tapped in the round before; the test covers a round opened before any
    // tap.
    if (_clickGame) {
        _clickGame->setLocalPosition({});
        BrigeTween::scale(_clickGame, 1, config::Delay);
    }
    isFail = false;
}

void Pre08::cloudFlyLoop() {
    if (islock) {
        const List<int> places = ShuffleArray::createList(clouds.count());
        for (int c = 0; c < clouds.count(); ++c) {
            // Each cloud jumps to its parent's origin first, so every pass is a fresh launch and
            // not a move from its last place.
            clouds[c]->setLocalPosition({});
            BrigeTween::move(clouds[c], _PosClouds[places[c]], config::MOVE);
        }
        say(word());
    }
    // Booked outside the test, or the first pass with the gate closed would end the loop for good.
    performAfter(kLoop, 2 * config::CHANGE);
}

// A name that is not found leaves `_icloudAll` as it was, and the word at that index is said.
void Pre08::findCloud(const std::string& nameCloud) {
    if (const int found = SoundMain::readSound(nameCloud, contentNews); found >= 0) {
        _icloudAll = found;
    }
    _soundManagerPhonic->SoundSub(_icloudAll);
}

void Pre08::checkYes() {
    _countFail = 0;
    findCloud(_clickGame->name());
    islock = false;
    _isCheckDones[_count] = true;
    after(config::CHANGE - 1, [this] { DropDown(); });
}

void Pre08::DropDown() {
    dropCloud([this] { viewPicture(); });
}

void Pre08::viewPicture() {
    const Ref<Node> picture = aminals[word()];
    picture->setPosition(_PosAminals[_countYes]);
    BrigeTween::scale(picture, 1, kPictureGrowth);
    if (isLight) {
        // It pulses once it has grown.
        pulse_ = BrigeTween::scale(picture, kPulse, config::Delay).after(kPictureGrowth).repeat(kPulses);
    }
    say(word());
    // The fourth picture goes to slot 3 and brings the count to 4, so it returns to 0 and the
    // fifth picture starts a new page in slot 0. `clearHidePic` reads `_count` as the round just
    // played; it has the same wait as `changeScene`, which advances it, and is booked first.
    if (++_countYes >= POSMAX) {
        _countYes = 0;
        after(config::MOVE, [this] { clearHidePic(); });
    }
    after(config::MOVE, [this] { changeScene(); });
}

// Covers every round so far, so pictures of earlier pages and of lost rounds are moved as well.
void Pre08::clearHidePic() {
    for (int r = 0; r <= _count; ++r) {
        aminals[_randomAlls[r]]->setPosition(kOutOfView);
    }
}

void Pre08::checkNo() {
    findCloud(_clickGame->name());
    ++_countFail;
    islock = false;
    after(config::CHANGE, [this] {
        readSoundWhenFail();
        // The first and second wrong taps reopen the gate after the wait; the third leaves it
        // closed and gives up the round.
        if (_countFail < kFailLimit) {
            islock = true;
        } else {
            clickFailOver();
        }
    });
}

void Pre08::clickFailOver() {
    isFail = true;
    PanelGame::clickFailOver();
}

void Pre08::changeScene() {
    // A round given up showed no picture, so there is no pulse of its own to stop.
    if (isLight && !isFail) {
        pulse_.cancel();
        aminals[word()]->setLocalScale(1);
    }
    ++_count;
    after(config::CHANGE * 0.5F, [this] { stepOrFinish(); });
}

} // namespace lessons::Pre08Game
