/*
 * Lays two pages of items over the rounds that `RoundGame` runs. The slot places are read once at
 * the start; `showItem` then fills the first page after a pause, and `showItemEnd` replaces it
 * when two rounds are over. Both go through `fillPage`, which picks the words from the order in
 * `_randomAlls`.
 */
#include "phonics/games/w2.h"

#include "core/BrigeTween.h"

#include <array>

namespace lessons::w2 {
namespace {
constexpr float kPageAppears = 3;
constexpr float kPageTurns = 1; ///< Into the pause after the page's last round.
constexpr int kRoundsAPage = 2;
constexpr int kSlots = 4;
/// The other pictures' names, whose clips follow the words'.
constexpr std::array<std::string_view, 4> kOthers{"CAMEL", "ELEPHANT", "NOSE", "BALLON"};
constexpr int kFirstOtherClip = 4;

RoundRules w2Rules() {
    const WordParade parade = {
        .interval = 1.5F, .itemGrowth = 1.5F, .saysWhenGrown = false, .beforeButton = {3, 1.5F}, .buttonGrowth = 1.5F};
    return {.wipesIn = true,
            .startToFirstRound = 4,
            .wordPeriod = 4,
            .rightTapToResult = config::MOVE,
            .resultToRoundEnd = 2,
            .contentPulse = 1.2F,
            .wrongTapToSound = config::MOVE,
            .lastMissToRoundEnd = 2,
            .crossOffset = RoundRules::kAside,
            .wipesBetweenRounds = true,
            .lastRoundToFinish = config::CHANGE,
            .allRight = parade,
            .someMissed = parade,
            .beforeReport = {config::Delay, 2}};
}
} // namespace

ENGINE_COMPONENT(MainGame, "w2.MainGame");

void MainGame::describe(Schema& schema) {
    RoundGame::describe(schema);
    schema.required("AllItems", &MainGame::AllItems);
    schema.required("gameObjectOthers", &MainGame::gameObjectOthers);
}

MainGame::MainGame() : RoundGame(w2Rules()) {}

void MainGame::startBegin() {
    // Comes before `fillPage` moves anything, so the slots are the places the scene was laid out
    // with.
    getPosBegin();
    RoundGame::startBegin();
    after(kPageAppears, [this] { showItem(); });
}

void MainGame::getPosBegin() {
    _posStart.clear();
    for (const Ref<Node>& item : AllItems) {
        _posStart.push_back(item->position());
    }
}

void MainGame::setContent() {
    RoundGame::setContent();
    shrinkAway(gameObjectOthers);
}

void MainGame::fillPage(int firstRound) {
    _gameItems.clear();
    // Items first, then other pictures: slots 0 and 1 take the words of the two rounds, slots 2
    // and 3 their companions. With `_randomAlls` 3, 0, 2, 1 and `firstRound` 2, the page is items
    // 2 and 1, then others 2 and 1. `_randomAlls` must reach index `firstRound` + 1.
    for (const List<Ref<Node>>* column : {&GameItems, &gameObjectOthers}) {
        for (int round = firstRound; round < firstRound + kRoundsAPage; ++round) {
            _gameItems.push_back((*column)[_randomAlls[round]]);
        }
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        _gameItems[slot]->setPosition(_posStart[slot]);
        // The slot number is also the duration in seconds, so slot 0 is there at once and slot 3
        // takes 3 s to grow.
        BrigeTween::scale(_gameItems[slot], 1, static_cast<float>(slot));
    }
}

void MainGame::showItem() {
    fillPage(0);
}

void MainGame::showItemEnd() {
    for (const Ref<Node>& item : _gameItems) {
        // The old page has to vanish here, because `fillPage` empties `_gameItems` and nothing
        // would then hide its four nodes.
        item->setLocalScale(0);
    }
    fillPage(kRoundsAPage);
}

void MainGame::showWrongAnswer() {
    if (sayTappedWord()) {
        return;
    }
    if (const auto other = std::ranges::find(kOthers, currentGame->name()); other != kOthers.end()) {
        // The clips of the other pictures start at 4, so a tap on "NOSE", index 2, says clip 6. A
        // name found in neither list stays silent.
        say(kFirstOtherClip + static_cast<int>(other - kOthers.begin()));
    }
}

void MainGame::changeScene() {
    RoundGame::changeScene();
    // Tested for equality, so that the page turns after the second round and not again after later
    // ones.
    if (_count == kRoundsAPage) {
        after(kPageTurns, [this] { showItemEnd(); });
    }
}

} // namespace lessons::w2
