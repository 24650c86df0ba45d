/*
 * A press makes a pin, the pin flies up, and a node tagged "Rotator" catches it. `SpinController`
 * only creates pins; after that each one moves itself until it becomes a child of the wheel, whose
 * turning carries it along.
 */
#include "developer/demos/pinGame.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace lessons::developer {

ENGINE_COMPONENT(Rotator, "Rotator");
ENGINE_COMPONENT(Pin, "Pin");
ENGINE_COMPONENT(SpinController, "SpinController");

void Rotator::describe(Schema& schema) {
    schema.optional("Speed", &Rotator::Speed);
}

void Rotator::onFrame() {
    node().setLocalRotation(node().localRotation() + Vec3{0, 0, Speed * gameClock().frameSeconds()});
}

void Pin::describe(Schema& schema) {
    schema.optional("Speed", &Pin::Speed);
}

void Pin::onFrame() {
    if (!isPinned) {
        node().setPosition(node().position() + Vec3{0, Speed * gameClock().frameSeconds()});
    }
}

void Pin::onTriggerEnter(Node& other) {
    if (other.tag() == "Rotator") {
        // The flag stops the climb in `onFrame`, so that the new parent alone moves the pin.
        isPinned = true;
        node().setParent(other);
    }
}

void SpinController::describe(Schema& schema) {
    schema.required("pin", &SpinController::pin);
    schema.required("spawnPoint", &SpinController::spawnPoint);
}

void SpinController::onFrame() {
    if (input::wasPointerPressed()) {
        // Both positions are local, so the pin appears on the spawn point if that is a direct
        // child of the same canvas.
        pin.instantiate(scenes().find<Canvas>()->node()).setLocalPosition(spawnPoint->localPosition());
    }
}

} // namespace lessons::developer
