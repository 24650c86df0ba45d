/*
 * Plays rounds in which clouds trade places while a word waits for its tap. Starting the game
 * hides the pictures, grows the items and sets off a loop that books its own next pass. Opening a
 * round records where the clouds stand, and the loop deals those places out again.
 */
#include "phonics/games/Pre0502.h"

#include "core/ShuffleArray.h"

namespace lessons::Pre0502 {
namespace {
constexpr float kThrob = 0.8F;
constexpr int kThrobs = 5;

RoundRules pre0502Rules() {
    WordParade someMissed = kQuickParade;
    someMissed.beforeButton = {config::CHANGE, 2};
    return {.wipesIn = true,
            .startToFirstRound = config::CHANGE / 2,
            .answersStopWordLoop = false,
            .tickOffset = {},
            .wrongTapToSound = 0,
            .givingUpSettlesItem = true,
            .wipesBetweenRounds = true,
            .betweenRounds = config::CHANGE / 2,
            .lastRoundToFinish = config::CHANGE,
            .allRight = kQuickParade,
            .someMissed = someMissed};
}
} // namespace

ENGINE_COMPONENT(MainGame, "Pre0502.MainGame");

void MainGame::describe(Schema& schema) {
    PictureRoundGame::describe(schema);
    schema.required("clouds", &MainGame::clouds);
}

MainGame::MainGame() : PictureRoundGame(pre0502Rules()) {}

void MainGame::startBegin() {
    PictureRoundGame::startBegin();
    growItems();
    cloudFlyLoop();
}

void MainGame::setContent() {
    writeLabels();
    shrinkAway(finishItems);
    shrinkAway(GameItems);
}

void MainGame::setCloudFly() {
    _PosClouds.clear();
    for (const Ref<Node>& cloud : clouds) {
        _PosClouds.push_back(cloud->position());
    }
}

// Books the next pass whether or not the clouds moved, so one call keeps it going; a second call
// would run another loop beside it.
void MainGame::cloudFlyLoop() {
    // The places are those of the round under way; there are none before the first.
    if (Gamelock && _PosClouds.count() == clouds.count()) {
        // With the order 2, 0, 1 the first cloud flies to the third place, the second to the first
        // and the third to the second.
        const List<int> order = ShuffleArray::createList(clouds.count());
        for (int i = 0; i < clouds.count(); ++i) {
            BrigeTween::move(clouds[i], _PosClouds[order[i]], config::Delay);
        }
        say(word());
    }
    after(rules().wordPeriod, [this] { cloudFlyLoop(); });
}

void MainGame::stepGamescene() {
    RoundGame::stepGamescene();
    setCloudFly();
    growItems();
    // Held for the callback, since `word()` may name another item by the time the throbs end.
    const Ref<Node> hinted = GameItems[word()];
    BrigeTween::scale(hinted, kThrob, config::Delay).after(config::Delay).repeat(kThrobs).then(this, [hinted] {
        hinted->setLocalScale(1);
    });
}

void MainGame::showRightAnswer() {
    settleItem();
    showPicture();
    flyToPicture(config::Delay).then(this, [this] {
        hideAminal();
        ShowContentResult();
    });
}

// `flyBack` needs the place that `flyToPicture` noted in `showRightAnswer`. The round ends when
// the flight back lands, not after a set wait.
void MainGame::presentWord() {
    BrigeTween::scale(GameItems[word()], kThrob, config::Delay).repeat(kThrobs).then(this, [this] {
        settleItem();
        flyBack(config::Delay).then(this, [this] { changeScene(); });
    });
}

} // namespace lessons::Pre0502
