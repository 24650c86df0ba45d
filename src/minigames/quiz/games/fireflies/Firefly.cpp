/*
 * Lets a firefly be dragged to the bottle and decides what a drop does, while the board beneath it
 * sways. The dragging component reads the load from the other component on the same node. A right
 * load is handed on through the DropDomDom event, which GameBatDomDom answers; a miss or a wrong
 * load sends the firefly back to InitialPosition.
 */
#include "minigames/quiz/games/fireflies/Firefly.h"

#include "engine/input/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "minigames/quiz/GameEvent.h"
#include "minigames/quiz/SoundController.h"

#include <cmath>

namespace lessons {
namespace {

constexpr Vec3 kSway{0, 0, 15};
constexpr float kFastestSwaySeconds = 3;
constexpr float kSlowestSwaySeconds = 6;

constexpr Vec3 kCarriedScale = Vec3::all(2.3F);
constexpr float kCarriedDepth = -3;
constexpr int kCarriedOrder = 1;
constexpr float kResizeSeconds = 0.35F;
constexpr float kReturnSeconds = 0.3F;

// From the bottle's middle. The board shrinks to fit a little before a drop would count.
constexpr float kReachX = 1.5F;
constexpr float kShrinkReachY = 3;
constexpr float kDropReachY = 2;
constexpr Vec3 kBottleShake{0.2F, 0.2F, 0};
constexpr float kBottleShakeSeconds = 0.5F;

} // namespace

ENGINE_COMPONENT(DomDomController, "DomDomController");
ENGINE_COMPONENT(DragDropGameBatDomDom, "DragDropGameBatDomDom");

void DomDomController::describe(Schema& schema) {
    schema.required("ItemSprite", &DomDomController::ItemSprite);
    schema.required("Bang", &DomDomController::Bang);
}

void DomDomController::onStart() {
    // A random time between 3 and 6 seconds keeps the boards from swaying in step.
    const float seconds = randomFloat(kFastestSwaySeconds, kSlowestSwaySeconds);
    tween::turnBy(Bang, kSway, seconds).ease(Ease::OutQuad).pingPong().forever();
}

void DragDropGameBatDomDom::describe(Schema& schema) {
    schema.required("Bang", &DragDropGameBatDomDom::Bang);
}

void DragDropGameBatDomDom::onStart() {
    // The bottle is found by name, so the scene needs a node called exactly "Bottle" by the time a
    // firefly starts.
    Place = scenes().findNode("Bottle");
    // Kept before a touch can resize the board. The carried scale of 2.3 replaces this one and is
    // not multiplied by it.
    startBangScale = Bang->localScale();
}

void DragDropGameBatDomDom::onColliderDown(const Pointer& pointer) {
    // One that is caught in flight would otherwise fly on, out of the hand or out of the bottle.
    tween::cancel(node());
    resizeBoard(kCarriedScale);
    takeHold(pointer);
}

void DragDropGameBatDomDom::onColliderDrag(const Pointer& pointer) {
    const Vec2 wanted = wantedPosition(pointer);
    node().setPosition({wanted.x, wanted.y, kCarriedDepth});
    setBoardOrder(kCarriedOrder);
    // Checked on each drag, so the board grows again if the firefly is carried away from the
    // bottle.
    resizeBoard(isAtBottle(kShrinkReachY) ? startBangScale : kCarriedScale);
}

void DragDropGameBatDomDom::onColliderUp(const Pointer& /*pointer*/) {
    resizeBoard(startBangScale);
    setBoardOrder(0);
    if (isAtBottle(kDropReachY)) {
        // A shake begun during another would leave the bottle out of its place.
        if (!tween::isTweening(Place)) {
            tween::shake(Place, kBottleShake, kBottleShakeSeconds);
        }
        if (const DomDomController& load = *get<DomDomController>(); load.isTrue) {
            enterBottle(load);
            return;
        }
        SoundExt::PlaySound(SoundController::I->False);
    }
    // Misses and wrong answers both end here. The target is the resting place that addFirefly set,
    // so one caught while flying in goes on to its place.
    tween::move(node(), InitialPosition, kReturnSeconds).ease(Ease::OutQuad);
}

void DragDropGameBatDomDom::enterBottle(const DomDomController& load) {
    node().setPosition(Place->position());
    // Once in the bottle it can't be picked up again, which would cancel the flight that
    // GameBatDomDom is about to start and with it the step that shows the item.
    get<BoxCollider>()->setEnabled(false);
    Bang->hide();
    GameEvent::DropDomDom.emit(node(), load.ItemSprite->picture, load.AudioItem, load.Text);
}

// The reach is measured to either side of the bottle's middle. At 1 across and 2.5 up, this holds
// for the shrinking reach of 3 but not for the drop reach of 2, so a release there flies back.
bool DragDropGameBatDomDom::isAtBottle(float reachY) const {
    const Vec3 offset = node().position() - Place->position();
    return std::abs(offset.x) <= kReachX && std::abs(offset.y) <= reachY;
}

void DragDropGameBatDomDom::resizeBoard(Vec3 scale) {
    tween::scale(Bang, scale, kResizeSeconds).ease(Ease::OutQuad);
}

void DragDropGameBatDomDom::setBoardOrder(int order) {
    Bang->get<Sprite>()->order = order;
    // The picture on the board is a sprite of its own and has to move forward with it, or the
    // board could cover it.
    Bang->child(0).get<Sprite>()->order = order;
}

} // namespace lessons
