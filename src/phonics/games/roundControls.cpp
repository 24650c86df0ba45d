/*
 * Turns pointer input on items and buttons into events for whichever round game the scene holds. A
 * tap stores the item's node in the game as `currentGame`, then raises YES or NO, depending on
 * whether the node's name equals the game's `currentName`. Entering and tapping an item both pass
 * through `waitingGame`, so they do nothing while there is no game or it accepts no tap. The start
 * and replay buttons skip that gate.
 */
#include "phonics/games/roundControls.h"

#include "core/BrigeTween.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"

namespace lessons::rounds {
namespace {

constexpr float kHoverScale = 1.1F;
constexpr float kHoverSeconds = 0.5F;

/// The scene's game, while it accepts a tap.
Ref<RoundGame> waitingGame() {
    const Ref<RoundGame> game = RoundGame::current();
    // A true `Gamelock` means that taps are accepted, and a null result covers both no game and a
    // closed one.
    return game && game->Gamelock ? game : nullptr;
}

} // namespace

ENGINE_COMPONENT(ClickMouse, "B2.ClickMouse");
ENGINE_COMPONENT(ClickMouse, "N1.ClickMouse");
ENGINE_COMPONENT(ClickMouse, "pre2901.ClickMouse");
ENGINE_COMPONENT(ClickMouse, "w2.ClickMouse");
ENGINE_COMPONENT(ClickMouse, "Pre0502.ClickMouse");
ENGINE_COMPONENT(ClickMouse, "Pre10.ClickMouse");
ENGINE_COMPONENT(ClickMouse, "Pre11.ClickMouse");
ENGINE_COMPONENT(ClickMouse, "Pre7.ClickMouse");
ENGINE_COMPONENT(ClickMouse, "V2.ClickMouse");

ENGINE_COMPONENT(EventClick, "B2.EventClick");
ENGINE_COMPONENT(EventClick, "N1.EventClick");
ENGINE_COMPONENT(EventClick, "pre2901.EventClick");
ENGINE_COMPONENT(EventClick, "w2.EventClick");
ENGINE_COMPONENT(EventClick, "Pre0502.EventClick");
ENGINE_COMPONENT(EventClick, "Pre10.EventClick");
ENGINE_COMPONENT(EventClick, "Pre11.EventClick");
ENGINE_COMPONENT(EventClick, "Pre7.EventClick");
ENGINE_COMPONENT(EventClick, "V2.EventClick");

void ClickMouse::describe(Schema& schema) {
    schema.optional("audio", &ClickMouse::audio);
}

void ClickMouse::onCreate() {
    // The resting size has to be read before any hover. Taken in mid-swell, it would let the item
    // grow with each visit: 1.1 times, then 1.21.
    beginVector = node().localScale();
    if (audio) {
        audio->volume = 0;
    }
}

void ClickMouse::onPointerEnter(const Pointer& /*pointer*/) {
    if (waitingGame()) {
        EventManager::TriggerEvent(ZQKEvent::ROLLOVER);
        BrigeTween::scale(node(), beginVector * kHoverScale, kHoverSeconds);
    }
}

void ClickMouse::onPointerExit(const Pointer& /*pointer*/) {
    // Not gated like the entry: an item that swelled while the game waited must shrink back even
    // if a tap has closed the game since.
    BrigeTween::scale(node(), beginVector, kHoverSeconds);
}

void ClickMouse::onTap(const Pointer& /*pointer*/) {
    const Ref<RoundGame> game = waitingGame();
    if (!game) {
        return;
    }
    // Set before the event goes out, so that whatever answers YES or NO can look up the tapped
    // item.
    game->currentGame = node();
    EventManager::TriggerEvent(node().name() == game->currentName ? ZQKEvent::YES : ZQKEvent::NO);
    if (audio) {
        audio->volume = 1;
        // Without this rule a tap only raises the volume, and a sound that is already running is
        // heard from where it stands.
        if (game->rules().tapRestartsItemSound) {
            audio->play();
        }
    }
}

void EventClick::describe(Schema& schema) {
    schema.operation("startGame", &EventClick::startGame);
    schema.operation("replayGame", &EventClick::replayGame);
}

void EventClick::startGame() {
    EventManager::TriggerEvent(ZQKEvent::STARTGAME);
}

void EventClick::replayGame() {
    if (const Ref<GameShell> game = GameShell::current()) {
        game->noteReplay();
    }
    EventManager::TriggerEvent(ZQKEvent::REPLAYGAME);
}

} // namespace lessons::rounds
