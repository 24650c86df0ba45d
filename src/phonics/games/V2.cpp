/*
 * Paces the right answer by the ends of its tweens instead of the base class's fixed waits: the
 * item flies, pulses, shows its label and flies back, and the last callback calls `changeScene`.
 * `isCallMini` decides whether the word's own item or the tapped one flies, and whether hints or
 * targets appear. With `iSplit`, the positions of the first items are saved as slots at the start
 * and dealt out afresh as each round opens.
 */
#include "phonics/games/V2.h"

#include "core/ShuffleArray.h"
#include "engine/animation/TextEffect.h"

namespace lessons::V2 {
namespace {
constexpr float kHint = 1.2F;
constexpr int kHints = 5;
constexpr float kShrink = 0.8F;
constexpr Vec3 kAside{500, 0, 0}; ///< Where the other half's items wait, in the world.

RoundRules v2Rules() {
    WordParade someMissed = kQuickParade;
    someMissed.usesGrid = true;
    return {.wipesIn = true,
            .startToFirstRound = config::CHANGE,
            .answersStopWordLoop = false,
            .wrongTapToSound = config::MOVE,
            .lastMissToRoundEnd = config::MOVE,
            .givingUpSettlesItem = true,
            .crossOffset = RoundRules::kAside,
            .wipesBetweenRounds = true,
            .wipe = config::MOVE,
            .lastRoundToFinish = config::CHANGE,
            .allRight = kQuickParade,
            .someMissed = someMissed,
            .beforeReport = {config::Delay, config::CHANGE}};
}
} // namespace

ENGINE_COMPONENT(MainGame, "V2.MainGame");

void MainGame::describe(Schema& schema) {
    PictureRoundGame::describe(schema);
    schema.optional("Targets", &MainGame::Targets);
    schema.optional("iSplit", &MainGame::iSplit);
}

MainGame::MainGame() : PictureRoundGame(v2Rules()) {}

void MainGame::startBegin() {
    // Made before the first round's own timer, so that the items and the tint are ready when it opens.
    after(rules().startToFirstRound, [this] {
        growItems();
        if (_count == 0) {
            rdColor();
        }
    });
    PictureRoundGame::startBegin();
    // Needed because these rules keep `openGate` from starting the loop and `takeAnswer` from
    // cancelling it.
    readSoundLoop();
    if (iSplit) {
        // Must read the positions before the first `stepGamescene` sends the items to `kAside`.
        getSplit();
    }
    startMusic();
}

void MainGame::setContent() {
    writeLabels();
    if (isNoColor) {
        hideAll(nodesOf(gameTexts));
    }
    shrinkAway(finishItems);
}

void MainGame::setImageYes() {
    setAllShown(ImagesYes, isCallMini);
}

void MainGame::getSplit() {
    // Six words give three slots, taken from where the first three items stand.
    _split = wordCount() / 2;
    _posStart.clear();
    for (int i = 0; i < _split; ++i) {
        _posStart.push_back(GameItems[i]->position());
    }
}

void MainGame::placeHalf(int firstRound) {
    const List<int> slots = ShuffleArray::createList(_split);
    for (int i = 0; i < _split; ++i) {
        // With three slots, `changPosTwo` starts at round 3 and places the words of rounds 3 to 5,
        // each on a slot of its own.
        GameItems[_randomAlls[firstRound + i]]->setPosition(_posStart[slots[i]]);
    }
}

void MainGame::stepGamescene() {
    // Without its parts the round does not open, and nothing here schedules another.
    if (!hasRoundParts()) {
        return;
    }
    RoundGame::stepGamescene();
    for (int i = 0; i < std::min(GameItems.count(), wordCount()); ++i) {
        GameItems[i]->setLocalScale(1);
    }
    if (!isCallMini) {
        BrigeTween::scale(GameItems[word()], kHint, config::Delay).repeat(kHints);
    }
    if (iSplit) {
        // The whole list leaves first, extras included, and then one half is placed. In the
        // opposite order this loop would empty the slots again.
        for (const Ref<Node>& item : GameItems) {
            item->setPosition(kAside);
        }
        _count < _split ? changPosOne() : changPosTwo();
    }
}

void MainGame::showRightAnswer() {
    settleItem();
    showPicture();
    // The result waits for the landing instead of for `rightTapToResult`, while `cheerSoon` is
    // called without waiting.
    flyToPicture(isCallMini ? GameItems[word()] : currentGame, config::Delay).then(this, [this] {
        if (!isCallMini) {
            currentGame->hide();
        }
        ShowContentResult();
    });
    cheerSoon();
}

void MainGame::presentWord() {
    if (isCallMini && !Targets.empty() && sceneHas(Targets.count(), word(), "target for word")) {
        const Ref<Node> target = Targets[word()];
        BrigeTween::move(target, picture()->position(), config::Delay).then(this, [target] { target->hide(); });
    }
    // `changeScene` hangs on the end of this chain, the pulse and then the flight back, so
    // `resultToRoundEnd` plays no part in this game.
    pulse(GameItems[word()], kShrink).then(this, [this] {
        settleItem();
        if (word() < gameTexts.count()) {
            const Ref<Node> label = gameTexts[word()]->node();
            label->show();
            if (const auto letters = label->get<TextEffect>()) {
                letters->play();
            }
        }
        flyBack(isCallMini ? config::CHANGE : config::Delay).then(this, [this] { changeScene(); });
    });
}

void MainGame::showWrongAnswer() {
    sayTappedWord();
    MascotRoundGame::showWrongAnswer();
}

void MainGame::changeScene() {
    PictureRoundGame::changeScene();
    // After the last round `word()` has no entry, so there is nothing to tint for.
    if (hasRoundLeft()) {
        rdColor();
        showProgress();
    }
}

} // namespace lessons::V2
