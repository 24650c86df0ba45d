/*
 * Turns pointer events into answers for the scene's `PanelGame`. The controls keep nothing about
 * the round: they look the game up anew when they need it, and a tap compares the node's name with
 * `currentName` and triggers YES or NO. Entering or tapping a control does nothing unless the game
 * is waiting, but leaving one takes effect regardless.
 */
#include "phonics/games/panelControls.h"

#include "core/BrigeTween.h"
#include "engine/scene/Scenes.h"
#include "phonics/games/M2.h"
#include "phonics/games/roundControls.h"

namespace lessons::panels {
namespace {

constexpr float kHoverScale = 1.1F;
constexpr Vec3 kPulse = Vec3::all(1.2F);
constexpr float kPulseSeconds = 0.3F;

/// The scene's game, while it accepts a tap.
Ref<PanelGame> waitingGame() {
    const Ref<PanelGame> game = scenes().find<PanelGame>();
    // Null stands both for a scene without such a game and for a game whose gate is closed, so
    // callers need a single test.
    return game && game->Gamelock ? game : nullptr;
}

} // namespace

ENGINE_COMPONENT(checkD2, "D2.checkD2");
ENGINE_COMPONENT(checkD2, "Pre08.checkD2");
ENGINE_COMPONENT(CloudClick, "D2.D2Click");
ENGINE_COMPONENT(CloudClick, "Pre08.Pre08Click");
ENGINE_COMPONENT(MouseClick, "M2Style.MouseClick");
// The start and replay buttons are the round games'.
ENGINE_COMPONENT(rounds::EventClick, "D2.D2EventClick");
ENGINE_COMPONENT(rounds::EventClick, "Pre08.Pre08EventClick");
ENGINE_COMPONENT(rounds::EventClick, "M2Style.Click");

void checkD2::describe(Schema& schema) {
    schema.required("statics", &checkD2::statics);
}

void checkD2::onCreate() {
    anim = get<Animator>();
    node().hide();
}

void checkD2::showState(int entry) {
    node().show();
    // `statics` must hold both states, as the index is not checked.
    anim->play(statics[entry]);
}

void CloudClick::describe(Schema& schema) {
    schema.required("check", &CloudClick::check);
    schema.optional("txtContent", &CloudClick::txtContent);
}

void CloudClick::onCreate() {
    beginVector = node().localScale();
    checkLogic = check->get<checkD2>();
}

void CloudClick::onPointerEnter(const Pointer& /*pointer*/) {
    if (waitingGame()) {
        // Scaled from the authored size, not the present one, so quick re-entries do not add up: a
        // scale of 2 goes to 2.2 each time.
        BrigeTween::scale(node(), beginVector * kHoverScale, config::Delay);
    }
}

void CloudClick::onPointerExit(const Pointer& /*pointer*/) {
    // Not tied to `waitingGame`, because the game may stop waiting while the pointer is still over
    // the cloud, which would then stay swollen.
    BrigeTween::scale(node(), beginVector, config::Delay);
}

void CloudClick::onTap(const Pointer& /*pointer*/) {
    const Ref<PanelGame> game = waitingGame();
    if (!game) {
        return;
    }
    // Set before the event, so that its listeners can find the tapped cloud.
    game->_clickGame = node();
    if (node().name() == game->currentName) {
        checkLogic->smile();
        EventManager::TriggerEvent(PanelGame::YES);
    } else {
        checkLogic->sad();
        EventManager::TriggerEvent(PanelGame::NO);
    }
    // Both outcomes share this timer, which takes the face away again.
    after(config::CHANGE, [this] { checkLogic->normal(); });
}

void MouseClick::describe(Schema& /*schema*/) {}

void MouseClick::onCreate() {
    beginVector = node().localScale();
    effectTween = BrigeTween::scaleloop(node(), kPulse, kPulseSeconds);
    effectTween.pause();
}

void MouseClick::onPointerEnter(const Pointer& /*pointer*/) {
    if (waitingGame()) {
        BrigeTween::scale(node(), beginVector * kHoverScale, config::Delay);
        EventManager::TriggerEvent(M2Style::M2::ROLLOVERM2);
    }
}

void MouseClick::onPointerExit(const Pointer& /*pointer*/) {
    BrigeTween::scale(node(), beginVector, config::Delay);
}

void MouseClick::onTap(const Pointer& /*pointer*/) {
    const Ref<PanelGame> game = waitingGame();
    if (!game) {
        return;
    }
    // A wrong tap leaves here, before the pulse is resumed.
    if (node().name() != game->currentName) {
        EventManager::TriggerEvent(PanelGame::NO);
        return;
    }
    EventManager::TriggerEvent(PanelGame::YES);
    effectTween.resume();
    // The pulse is a loop, so a timer has to stop it. The pause can catch the animal at any point
    // of a swing, hence the explicit scale after it.
    after(2 * config::CHANGE, [this] {
        effectTween.pause();
        node().setLocalScale(1);
    });
}

} // namespace lessons::panels
