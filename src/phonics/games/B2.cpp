/*
 * Deals the items' places out afresh at each step. showItem records those places once, as the
 * items start to grow, and stepGamescene hands the same places round again, so showItem has to run
 * before the first step.
 */
#include "phonics/games/B2.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"

namespace lessons::B2 {
namespace {
constexpr float kItemGrowthSeconds = 1;
constexpr int kFirstWipedRound = 2;
} // namespace

ENGINE_COMPONENT(MainGame, "B2.MainGame");

void MainGame::prepare() {
    MascotRoundGame::prepare();
    if (!isCallMini) {
        after(config::MOVE, [this] { play(kIntroduction); });
    } else if (!colors.empty()) {
        rdColor();
    }
}

void MainGame::rdColor() {
    tintPanels(colors[ShuffleArray::Shuffle(ShuffleArray::createList(colors.count()))[0]]);
}

void MainGame::startBegin() {
    MascotRoundGame::startBegin();
    startMusic();
    after(config::MOVE, [this] { showItem(); });
}

void MainGame::showItem() {
    for (const Ref<Node>& item : GameItems) {
        BrigeTween::scale(item, 1, kItemGrowthSeconds);
        oldPos.push_back(item->position());
    }
}

void MainGame::stepGamescene() {
    if (_count >= kFirstWipedRound) {
        effectScene();
    }
    MascotRoundGame::stepGamescene();
    // randomPos[i] is the place for item i: with {2, 0, 1}, item 0 goes to oldPos[2] and item 1 to
    // oldPos[0].
    randomPos = ShuffleArray::createList(GameItems.count());
    for (int i = 0; i < GameItems.count(); ++i) {
        GameItems[i]->setPosition(oldPos[randomPos[i]]);
    }
}

void MainGame::changeScene() {
    MascotRoundGame::changeScene();
    showProgress();
}

} // namespace lessons::B2
