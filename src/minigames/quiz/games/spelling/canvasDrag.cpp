/*
 * Drags an item by adding the pointer's movement to its anchored position. onCreate fetches what
 * the drag uses, so the scene must have a "CanvasManager" node with a canvas.
 */
#include "minigames/quiz/games/spelling/canvasDrag.h"

#include "engine/scene/Scenes.h"

namespace lessons {
namespace {

constexpr float kCarriedAlpha = 0.7F;

} // namespace

ENGINE_COMPONENT(ItemDragGameSpell, "ItemDragGameSpell");
ENGINE_COMPONENT(ItemDropGameSpell, "ItemDropGameSpell");

void ItemDragGameSpell::onCreate() {
    group_ = node().getOrAdd<CanvasGroup>();
    canvas_ = scenes().findNode("CanvasManager")->get<Canvas>();
}

void ItemDragGameSpell::onDragBegin(const Pointer& /*pointer*/) {
    group_->alpha = kCarriedAlpha;
    group_->catchesPointer = false;
}

void ItemDragGameSpell::onDragMove(const Pointer& pointer) {
    // The pointer moves in screen pixels: at a canvas scale of 2, 30 pixels move the item by 15.
    node().setAnchoredPosition(node().anchoredPosition() + pointer.delta / canvas_->scaleFactor());
}

void ItemDragGameSpell::onDragEnd(const Pointer& /*pointer*/) {
    group_->alpha = 1;
    group_->catchesPointer = true;
}

} // namespace lessons
