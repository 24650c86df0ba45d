/*
 * Runs rounds in which the child picks the cloud that carries the word. beginGame starts
 * cloudFlyLoop, which re-arms itself for good and moves clouds and says the word only while islock
 * is true. An answer sets islock to false, so the clouds rest until combined timers reach stepgame
 * or a retry. Both a found and a given-up word end in changeScene, which counts the round and asks
 * the base for the next one or the finish.
 */
#include "phonics/games/D2.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/nodeLists.h"
#include "core/sound/PlayMp3.h"
#include "effects/bars/BarControl.h"

namespace lessons::D2Game {
namespace {
constexpr const char* kLoop = "cloudFlyLoop";
constexpr int kFlySlots = 3;
} // namespace

ENGINE_COMPONENT(D2, "D2.D2");

void D2::describe(Schema& schema) {
    describeClouds(schema);
    schema.optional("isNoColor", &D2::isNoColor);
    schema.optional("isCallMini", &D2::isCallMini);
    schema.optional("bar", &D2::bar);
    schema.optional("isNoFly", &D2::isNoFly);
    // Values from a scene do not last: onCreate clears the list and fills it from the clouds.
    schema.optional("oldPos", &D2::oldPos);
    schema.optional("MAXFAIL", &D2::MAXFAIL);
    schema.optional("isFast", &D2::isFast);
    schema.operation(kLoop, &D2::cloudFlyLoop);
}

void D2::onCreate() {
    findParts();
    fireWorks->hide();
    // The places are read before a cloud or picture is moved, since later rounds use these lists
    // as fixed slots.
    getPosAminal();
    getPosEnd();
    setCloudFly();
    // The fly mode's places are those of the first three clouds, of as many as the scene has.
    oldPos.clear();
    for (int i = 0; i < std::min(kFlySlots, _PosClouds.count()); ++i) {
        oldPos.push_back(_PosClouds[i]);
    }
    setContent();
    setResultContent();
    endGame->hide();
    mainGame->hide();
    listen(this, &D2::start);
    effectMask->hide();
    recordEffect();
    if (isCallMini) {
        mascot_.summon(*mainGame);
    }
    after(config::MOVE, [this] { cue(kIntroduction); });
    if (wasReplayed()) {
        start();
    }
}

std::string D2::contentText(const std::string& word) const {
    return isNoColor ? lowerCase(word) : PanelGame::contentText(word);
}

std::string D2::resultText(const std::string& word) const {
    return isNoColor ? lowerCase(word) : PanelGame::resultText(word);
}

void D2::beginGame() {
    effectScene();
    drawRounds();
    hideAllAminals();
    openPlayPanel();
    cloudFlyLoop();
    PlayMp3::beginOn(*mainGame);
    after(config::CHANGE * 0.5F, [this] { stepgame(); });
}

void D2::stepgame() {
    islock = true;
    board("SoundBroadNormal");
    currentName = contentsYes[word()];
    _countFail = 0;
    mascot_.hide();
}

List<Ref<Node>> D2::getItems(const std::string& wordFilter) const {
    return ShuffleArray::shuffleGameObject(namedAndTwoOthers(clouds, wordFilter));
}

void D2::cloudFlyLoop() {
    // The timer below is set again even when this is skipped, so the rhythm continues through an
    // answer without pulling the tapped cloud off its path.
    if (islock) {
        if (isNoFly) {
            const List<int> places = ShuffleArray::createList(clouds.count());
            for (int c = 0; c < clouds.count(); ++c) {
                BrigeTween::move(clouds[c], _PosClouds[places[c]], config::Delay);
            }
        } else {
            for (const Ref<Node>& cloud : clouds) {
                cloud->setLocalScale(1);
                cloud->setLocalPosition(config::PosOut);
            }
            const List<Ref<Node>> shown = getItems(contentNews[word()]);
            for (int i = 0; i < shown.count(); ++i) {
                BrigeTween::move(shown[i], oldPos[i], config::Sleep);
            }
        }
        broadsound();
    }
    performAfter(kLoop, 2 * config::CHANGE);
}

void D2::broadsound() {
    board("soundNoneBroad");
    after(config::MOVE, [this] { board("SoundBroadNormal"); });
    say(word());
}

void D2::checkYes() {
    _countFail = 0;
    if (isCallMini) {
        after(config::MOVE, [this] { mascot_.cheer(); });
    }
    // This has to precede the drop; otherwise a turn of the loop could move the cloud again.
    islock = false;
    _isCheckDones[_count] = true;
    after(config::Delay, [this] { dropCloud([this] { viewPicture(); }); });
}

void D2::viewPicture() {
    const Ref<Node> picture = aminals[word()];
    // The slot follows the words found, not the rounds played: right, missed, right fills slots 0
    // and 1. dropCloud aims at the same slot, so _countYes goes up only after the picture has
    // taken it.
    picture->setPosition(_PosAminals[_countYes]);
    BrigeTween::scale(picture, 1, config::Delay);
    after(config::CHANGE + config::MOVE, [this] {
        mascot_.hide();
        say(word());
        ++_countYes;
        after(config::MOVE, [this] { changeScene(); });
    });
}

void D2::checkNo() {
    ++_countFail;
    islock = false;
    mascot_.console();
    after(isFast ? config::Delay : config::CHANGE, [this] {
        cue(kWrong);
        // With MAXFAIL at 3, the first two wrong taps open the round again and the third gives it
        // up.
        if (_countFail < MAXFAIL) {
            islock = true;
        } else {
            clickFailOver();
        }
        mascot_.hide();
    });
}

void D2::changeScene() {
    if (isLight) {
        aminals[word()]->setLocalScale(0);
    }
    // dropCloud shrank a right cloud to nothing, so its size is restored while it is parked out of
    // play. After a given-up round, _clickGame is the answer cloud that clickFailOver chose.
    _clickGame->setLocalScale(1);
    _clickGame->setLocalPosition(config::PosOut);
    ++_count;
    after(config::MOVE, [this] {
        if (isCallMini) {
            mascot_.hide();
            // The casts keep the fraction: 2 rounds of 8 give 25, where whole-number division
            // would give 0.
            bar->get<BarBase>()->getPercent(static_cast<float>(_count) / static_cast<float>(aminals.count()) * 100);
        }
        stepOrFinish();
    });
}

} // namespace lessons::D2Game
