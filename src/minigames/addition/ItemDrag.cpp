/*
 * Lets a digit tile be dragged and decides what becomes of it on release. `config::onDrop` carries
 * the answer: `onDragMove` lowers it, `GameControllerDrag::onDrop` raises it, and `onDragEnd`
 * reads it. A taken tile stays in the row and leaves a copy at home; the others fly back and turn
 * invisible.
 */
#include "minigames/addition/ItemDrag.h"

#include "core/config.h"
#include "core/sound/SoundManagerHalk.h"
#include "minigames/addition/GameControllerDrag.h"
#include "minigames/scenegames/services.h"

namespace lessons::com::zqk::mathG3::G3U01 {

namespace {

constexpr float kCarriedScale = 1.5F;
constexpr float kCarriedTileAlpha = 0.6F;
constexpr float kResizeSeconds = 0.2F;
constexpr float kFlyHomeSeconds = 0.3F;

} // namespace

ENGINE_COMPONENT(ItemDrag, "ItemDrag");
ENGINE_COMPONENT(ItemDrag, "com.zqk.mathG3.G3U01.ItemDrag");

void ItemDrag::describe(Schema& schema) {
    schema.required("num", &ItemDrag::num);
}

void ItemDrag::onCreate() {
    index = node().siblingIndex();
    canvas = scenegames::sceneCanvas();
}

void ItemDrag::onPointerDown(const Pointer& /*pointer*/) {
    SoundManagerHalk::instance->PlayFxSound("click");
}

void ItemDrag::onDragMove(const Pointer& pointer) {
    // A flight still under way would pull against the finger and hide the tile on landing.
    flightHome_.cancel();
    get<Image>()->setAlpha(1);
    config::onDrop = false;
    tween::scale(node(), kCarriedScale, kResizeSeconds).ease(Ease::OutQuad);
    get<CanvasGroup>()->alpha = kCarriedTileAlpha;
    // The carried tile lies under the pointer and would keep it from reaching the slot.
    get<CanvasGroup>()->catchesPointer = false;
    // Screen distance becomes canvas distance: 30 pixels at a scale factor of 1.5 move the tile by
    // 20.
    node().setAnchoredPosition(node().anchoredPosition() + pointer.delta / canvas->scaleFactor());
}

void ItemDrag::onDragEnd(const Pointer& /*pointer*/) {
    get<CanvasGroup>()->alpha = 1;
    get<CanvasGroup>()->catchesPointer = true;
    if (*config::onDrop) {
        refillHome();
    } else {
        flyHome();
    }
}

void ItemDrag::refillHome() const {
    Node& copy = node().clone(GameControllerDrag::instance->parentItemDrag);
    copy.get<Image>()->setAlpha(0);
    // The original was closed to the pointer when it was placed, and the copy inherits that.
    copy.get<Image>()->catchesPointer = true;
    copy.setLocalScale(1);
    copy.setLocalPosition(startPos);
    copy.setSiblingIndex(index);

    ItemDrag& successor = *copy.get<ItemDrag>();
    // Handed on so that the copy can fly home, or be replaced, in its turn.
    successor.startPos = startPos;
    successor.index = index;
}

void ItemDrag::flyHome() {
    tween::scale(node(), 1, kResizeSeconds).ease(Ease::OutQuad);
    flightHome_ = tween::moveLocal(node(), startPos, kFlyHomeSeconds).ease(Ease::OutQuad).then(this, [this] {
        get<Image>()->setAlpha(0);
    });
}

} // namespace lessons::com::zqk::mathG3::G3U01
