/*
 * Builds the two end screens once, hidden, and shows the one that fits the result.
 */
#include "effects/boards/EndGame.h"

#include "core/Brige.h"
#include "core/BrigeTween.h"
#include "core/config.h"
#include "effects/bars/Show.h"

namespace lessons {
namespace {
constexpr float kPerCent = 100;
constexpr float kEggsOnShowSeconds = 3;
} // namespace

ENGINE_COMPONENT(EndGame, "EndGame");

void EndGame::describe(Schema& schema) {
    schema.optional("isPimzo", &EndGame::isPimzo);
    schema.optional("percent", &EndGame::percent);
    schema.optional("NChild", &EndGame::NChild);
}

void EndGame::makeScreens() {
    // Guards both screens, as they are made together. The value of isPimzo counts just on the
    // first run, so a later change has no effect.
    if (!winGame) {
        const std::string folder = isPimzo ? "Prefabs/Finish/pimzo/" : "Prefabs/Finish/lulo/";
        winGame = createGame(node(), folder + "winGame");
        GameOverGame = createGame(node(), folder + "GameOver");
    }
}

Ref<Node> EndGame::createGame(Ref<Node> parent, std::string_view path) {
    const Ref<Node> screen = BrigeTween::createPrefab(parent, path);
    screen->setLocalScale(1);
    screen->hide();
    return screen;
}

void EndGame::win() {
    makeScreens();
    winGame->show();
    // The Show darkens its eggs when it starts, so the score waits until the screen is up. A
    // percent of 0.45 reaches it as 45.
    after(config::Delay, [this] { winGame->child(NChild).get<Show>()->getPercent(percent * kPerCent); });
    tellHost(*this, config::Delay + kEggsOnShowSeconds);
}

void EndGame::GameOver() {
    makeScreens();
    GameOverGame->show();
}

} // namespace lessons
