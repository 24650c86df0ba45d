#include "minigames/quiz/games/slices/DragController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "minigames/quiz/GameEvent.h"

namespace lessons {
namespace {

constexpr int kSwapPixels = 10;

} // namespace

ENGINE_COMPONENT(DragController, "DragController");

void DragController::describe(Schema& schema) {
    schema.operation("SetRectransform", &DragController::SetRectransform);
}

void DragController::onPointerDown(const Pointer& /*pointer*/) {
    currentPossition = currentTransform->position();
    mainContent = currentTransform->parent();
    totalChild = mainContent->childCount();
    setHeld(true);
}

void DragController::onDragMove(const Pointer& pointer) {
    currentTransform->setPosition({currentPossition.x, pointer.position.y, currentPossition.z});
    for (int i = 0; i < totalChild; ++i) {
        Node& other = mainContent->child(i);
        const int gap = static_cast<int>(distance(currentTransform->position(), other.position()));
        if (i != currentTransform->siblingIndex() && gap <= kSwapPixels) {
            changePlacesWith(other);
        }
    }
}

void DragController::onPointerUp(const Pointer& /*pointer*/) {
    currentTransform->setPosition(currentPossition);
    setHeld(false);
    GameEvent::CheckDoneGameSlice.emit();
    GameEvent::PlaySoundWhenChangeSlice.emit();
}

void DragController::setHeld(bool held) const {
    // The layout would pull the slice from under the finger.
    mainContent->get<Layout>()->setEnabled(!held);
    if (const Ref<Canvas> own = get<Canvas>()) {
        own->order += held ? 1 : -1;
    }
}

void DragController::changePlacesWith(Node& other) {
    // The layout moves both, and also closes up any slices that a quick finger has jumped over.
    currentTransform->setSiblingIndex(other.siblingIndex());
    mainContent->get<Layout>()->placeChildren();
    currentPossition = currentTransform->position();
    GameEvent::PlaySoundWhenChangeSlice.emit();
}

} // namespace lessons
