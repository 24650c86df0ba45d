/*
 * Drags a slice through its column by swapping sibling indices with those it passes. While it is
 * held the column's layout is off, so the slice can follow the finger; each swap has the layout
 * place the children once and notes the new resting place, to which the release returns the slice.
 */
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
    // A quick finger is past a slice by the next frame, so every one that lay on its way counts.
    const float finger = pointer.position.y;
    // Further down the screen means a smaller y but a higher sibling index, so a finger below the
    // resting place steps forward.
    const int step = finger < currentPossition.y ? 1 : -1;
    for (int i = currentTransform->siblingIndex() + step; i >= 0 && i < totalChild; i += step) {
        Node& other = mainContent->child(i);
        const float stillToGo = std::trunc(finger - other.position().y) * static_cast<float>(step);
        // With the finger going down at 200 and the next slice at 180, 20 are still to go and the
        // search ends. At 188 only 8 are left, so they swap; a slice already passed gives a
        // negative number and swaps too.
        if (stillToGo > kSwapPixels) {
            break;
        }
        changePlacesWith(other);
    }
    currentTransform->setPosition({currentPossition.x, finger, currentPossition.z});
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
    currentTransform->setSiblingIndex(other.siblingIndex());
    mainContent->get<Layout>()->placeChildren();
    // Read only after the layout has run, since the new index alone moves nothing.
    currentPossition = currentTransform->position();
    GameEvent::PlaySoundWhenChangeSlice.emit();
}

} // namespace lessons
