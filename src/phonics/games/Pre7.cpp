/*
 * Plays rounds that show a handful of items on slots taken from the first items' opening places.
 * The slots are read once the wipe has begun and before a round opens; each round then parks every
 * item and brings back the chosen ones. At the end the replay button appears and the scene's
 * tweens are cancelled.
 */
#include "phonics/games/Pre7.h"

#include "core/ShuffleArray.h"
#include "engine/scene/Scene.h"

namespace lessons::Pre7 {
namespace {
constexpr Vec3 kParked{50000, 0, 0}; ///< In the world, where the items of other words wait.

RoundRules pre7Rules() {
    const WordParade allRight = {.interval = 1.5F,
                                 .itemGrowth = 1.5F,
                                 .saysWhenGrown = false,
                                 .beforeButton = {config::CHANGE, 2},
                                 .buttonGrowth = 0};
    return {.startToFirstRound = config::MOVE,
            .answersStopWordLoop = false,
            .wrongTapToSound = config::MOVE,
            .crossOffset = RoundRules::kAside,
            .wipesBetweenRounds = true,
            .betweenRounds = config::Delay,
            .wipe = config::MOVE,
            .lastRoundToFinish = config::CHANGE,
            .allRight = allRight,
            .someMissed = {.usesGrid = true, .beforeButton = {config::CHANGE, 2}, .buttonGrowth = 0},
            .beforeReport = {3 * config::Delay, 1.5F}};
}
} // namespace

ENGINE_COMPONENT(MainGame, "Pre7.MainGame");

void MainGame::describe(Schema& schema) {
    MascotRoundGame::describe(schema);
    schema.required("_Chiadoi", &MainGame::_Chiadoi);
}

MainGame::MainGame() : MascotRoundGame(pre7Rules()) {}

void MainGame::prepare() {
    MascotRoundGame::prepare();
    after(config::Delay, [this] { play(kIntroduction); });
}

void MainGame::startBegin() {
    checkScene(kPlayPanel);
    effectScene();
    after(config::MOVE, [this] {
        setUpRounds();
        // Must run before the first `stepGamescene`, which parks the items and would leave only
        // the parking place to read.
        getPosBegin();
        readSoundLoop();
        startMusic();
    });
}

void MainGame::getPosBegin() {
    _posStart.clear();
    // The smaller count keeps the reading within the list when the scene asks for more items than
    // it has.
    for (int i = 0; i < std::min(_Chiadoi, GameItems.count()); ++i) {
        _posStart.push_back(GameItems[i]->position());
    }
}

void MainGame::stepGamescene() {
    // A round draws its items from all the words and stands them on the first items' places.
    if (_Chiadoi < 1 || _Chiadoi > wordCount() || !sceneHas(GameItems.count(), wordCount() - 1, "item for word")) {
        logError("the scene asks for ", _Chiadoi, " items a round, of ", wordCount(), " words");
        // Leaves the round unopened, since the slots or the items would be indexed out of range.
        return;
    }
    MascotRoundGame::stepGamescene();
    const List<int> chosen = ShuffleArray::choinXinArray(_Chiadoi, word(), _randomAlls);
    // Parking all of them clears away the last round's items without having to remember which they
    // were.
    for (const Ref<Node>& item : GameItems) {
        item->setPosition(kParked);
    }
    // With three items a round and 4, 0, 2 chosen, item 4 takes slot 0, item 0 slot 1 and item 2
    // slot 2.
    for (int slot = 0; slot < _Chiadoi; ++slot) {
        const Ref<Node>& item = GameItems[chosen[slot]];
        item->setPosition(_posStart[slot]);
        item->setLocalScale(1);
    }
    say(word());
}

void MainGame::changeScene() {
    MascotRoundGame::changeScene();
    // Tested after the base has changed the scene; past the last round there is no asked word to
    // take a colour from.
    if (hasRoundLeft()) {
        rdColor();
        showProgress();
    }
}

// The growth is ignored: the button is shown at full size once the wait is over.
void MainGame::offerReplay(float wait, float /*growth*/) {
    after(wait, [this] { endgame(); });
}

void MainGame::endgame() {
    btnReplay->show();
    // Reaches every tween of the scene, not just this game's, so anything meant to move beside the
    // button has to start after this call.
    tween::cancelScene(node().scene());
}

} // namespace lessons::Pre7
