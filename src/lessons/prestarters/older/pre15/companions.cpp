/*
 * Judges the dragged words and reports to GameScene. A drop on the Slot sets `iSceneDrop` by way
 * of the event bus, and the label's onEnded reads it, so the drop has to arrive before the drag
 * ends. The label then flies home or triggers the yes or fail event, with `iLook` closed
 * meanwhile.
 */
#include "lessons/prestarters/older/pre15/companions.h"

#include "core/events/EventManager.h"
#include "lessons/prestarters/older/pre15/GameScene.h"

namespace lessons::pre15 {

ENGINE_COMPONENT(BabyStatic, "com.zqk.kidgame.pre.pre15.BabyStatic");
ENGINE_COMPONENT(checkJob, "checkJob");
ENGINE_COMPONENT(SoundManager, "com.zqk.kidgame.pre.pre15.SoundManager");
ENGINE_COMPONENT(ShuffleArrayPre15, "ShuffleArrayPre15");
ENGINE_COMPONENT(DragDrog::DragButton, "DragDrog.DragButton");
ENGINE_COMPONENT(DragDrog::Slot, "DragDrog.Slot");

namespace DragDrog {

void DragButton::describe(Schema& schema) {
    schema.required("targetTransform", &DragButton::targetTransform);
    schema.operation("comBack", &DragButton::comBack);
}

bool DragButton::mayDrag() const {
    return !GameScene::iLook;
}

// Cleared per drag, or a hit from an earlier one would count for this label too.
void DragButton::onBegan() {
    GameScene::iSceneDrop = false;
}

void DragButton::onEnded() {
    GameScene::iLook = true;
    if (!GameScene::iSceneDrop) {
        // No event follows a miss of the area, so the label opens the input itself once it is
        // home.
        tween::move(node(), beginPosition, kSeconds).then(this, [] { GameScene::iLook = false; });
        return;
    }
    const Vec3 landing = targetTransform->position() + kLanding;
    tween::move(node(), landing, kSeconds);
    if (node().name() == *GameScene::sCurrent) {
        tween::scale(node(), 1, kSeconds).then(this, [this] {
            EventManager::TriggerEvent("CheckYesEvent");
            node().hide();
        });
        return;
    }
    // The label lands at 0.5 s, when the event is triggered, and its way home starts at 1 s.
    // Opening `iLook` again is left to checkFailEvent.
    after(kSeconds, [] { EventManager::TriggerEvent("CheckFailEvent"); });
    tween::move(node(), beginPosition, kSeconds).after(kWrongHomeAfter);
}

void DragButton::comBack() {
    tween::move(node(), beginPosition, kSeconds);
    // 0.8 is the resting size that GameScene also gives a label, so the two have to change
    // together.
    tween::scale(node(), 0.8F, kSeconds).then(this, [] { GameScene::iLook = false; });
}

void Slot::onPointerDrop(const Pointer& /*pointer*/) {
    EventManager::TriggerEvent("OnDropEvent");
}

} // namespace DragDrog

} // namespace lessons::pre15
