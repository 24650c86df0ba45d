/*
 * Steps through a list of cards that ends with the win screen, driven by commands. `onCreate`
 * builds the bar and the win screen, `onStart` settles the final list and shows the opening card,
 * and from then on `onCommand` turns a command into a step back or forward, a repeat, or a change
 * of the hand or the clock. Both steps set `_count` and leave the rest to `choinScene`, which
 * shows that card, starts it and updates the bar.
 */
#include "vocabulary/cards/MainVocab.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "core/nodeLists.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "vocabulary/cards/BeginTween.h"
#include "vocabulary/cards/VocabMove.h"
#include "vocabulary/tiles/AutoVideo.h"
#include "vocabulary/tiles/videoAutoRun.h"

namespace lessons {

namespace {
constexpr int kFullBar = 100;
constexpr float kSecondsToHandAfterRepeat = 3;
} // namespace

ENGINE_COMPONENT(MainVocab, "MainVocab");
ENGINE_COMPONENT(MainVocab, "com.vocabs.TouchVideo.MainVocab");

void MainVocab::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("scenes", &MainVocab::scenes);
    schema.required("hand", &MainVocab::hand);
    schema.optional("clock", &MainVocab::clock);
    schema.optional("isWin", &MainVocab::isWin);
    schema.optional("isBigBar", &MainVocab::isBigBar);
    schema.optional("winprefab", &MainVocab::winprefab);
    schema.operation("PreAction", &MainVocab::PreAction);
    schema.operation("NextAction", &MainVocab::NextAction);
    schema.operation("repeatAction", &MainVocab::repeatAction);
}

void MainVocab::onCreate() {
    canvas = engine::scenes().findNode("Canvas");
    Canvas& overlay = *canvas->get<Canvas>();
    overlay.camera = nullptr;
    overlay.fit();
    listen(LearnEvent::EVENTITEMS, &MainVocab::onCommand);
    createGame(canvas, isBigBar ? "Prefabs/ProgressBar" : "Prefabs/ProgressBarMini");
    // Fills the last entry before `hideAll`, so that the win screen is hidden with the cards.
    createWin();
    hideAll(scenes);
}

void MainVocab::createGame(Ref<Node> parent, std::string_view name) {
    Node& bar = AutoVideo::createPrefab(parent, name);
    healthBar = bar.get<HealthBarController>();
    bar.setAnchoredPosition(isBigBar ? ZQKEvent::posBar : ZQKEvent::posBarMini);
}

void MainVocab::createWin() {
    win = AutoVideo::createPrefab(canvas, isWin ? "Prefabs/win" : winprefab);
    // The entry is overwritten whatever it holds, so a card put there would drop out of the
    // lesson.
    scenes.back() = win;
}

void MainVocab::onStart() {
    if (const auto tiles = get<AutoVideo>()) {
        dealTiles(tiles->links);
    }
    // Reckoned after the tiles are dealt, as they change the count. The division drops the
    // fraction: eight entries make seven steps of 14. A lone entry would divide by zero, and gets
    // 0.
    const int wholePercent = scenes.count() > 1 ? kFullBar / (scenes.count() - 1) : 0;
    percent = static_cast<float>(wholePercent);

    // The opening card does not pass through `choinScene`. A `BeginTween` on it needs no call
    // here, as its own `onStart` starts it.
    scenes[_count]->show();
    const auto tile = scenes[_count]->get<videoAutoRun>();
    if (tile) {
        tile->Begin();
    }
    handEvent(false);
    if (clock && !tile) {
        clock->BeginCount();
    }
}

void MainVocab::dealTiles(const List<Ref<Node>>& tiles) {
    // Keeps the opening card and the win screen and drops what stood between them; the tiles take
    // its place, so five tiles make seven entries.
    scenes = {scenes[0], win};
    scenes.insert(scenes.begin() + 1, tiles.begin(), tiles.end());
    healthBar->node().bringToFront();
    if (clock) {
        clock->node().bringToFront();
    }
    // Comes last, to lie over the bar and the clock.
    win->bringToFront();
}

void MainVocab::onHide() {
    if (hand) {
        handEvent(false);
    }
}

void MainVocab::onCommand(const Payload& command) {
    const int code = LearnEvent::GameName(command);
    switch (code) {
    case LearnEvent::LEFT:
        PreAction();
        break;
    case LearnEvent::TIMEEND:
        clock->Start();
        NextAction();
        break;
    case LearnEvent::RIGHT:
    case LearnEvent::FINISH:
        NextAction();
        break;
    case LearnEvent::REPEAT:
        repeatAction();
        break;
    case LearnEvent::MOVEHAND:
    case LearnEvent::NONEHAND:
        handEvent(code == LearnEvent::MOVEHAND);
        break;
    case LearnEvent::PLAY:
    case LearnEvent::PAUSE:
        if (clock) {
            code == LearnEvent::PLAY ? clock->Play() : clock->stop();
        }
        break;
    default:
        break;
    }
}

void MainVocab::PreAction() {
    // On the opening card nothing happens, not even a fresh start of that card.
    if (_count > 0) {
        choinScene(--_count);
    }
}

void MainVocab::NextAction() {
    _count = std::min(_count + 1, scenes.count() - 1);
    choinScene(_count);
}

void MainVocab::repeatAction() {
    if (const auto card = scenes[_count]->get<VocabMove>()) {
        card->readRepeat();
        after(kSecondsToHandAfterRepeat, [this] { handEvent(true); });
    }
}

void MainVocab::handEvent(bool isnext) {
    hand->get<Animator>()->restart(isnext ? "next" : "none");
}

// Expects `index` to equal `_count`, which both callers have set: the card is chosen by the one,
// the bar's progress by the other.
void MainVocab::choinScene(int index) {
    showOnly(scenes, index);
    if (const auto card = scenes[index]->get<VocabMove>()) {
        card->Begin();
        handEvent(false);
    }
    if (const auto hints = scenes[index]->get<BeginTween>()) {
        hints->Start();
    }
    // The last card counts as the full way: with eight entries, its product would be just 14 * 6 =
    // 84.
    const bool isLastBeforeWin = index == scenes.count() - 2;
    healthBar->setHealth(isLastBeforeWin ? kFullBar : percent * static_cast<float>(_count));
    if (clock) {
        clock->Start();
    }
}

} // namespace lessons
