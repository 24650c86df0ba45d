/*
 * Passes a pointer drop on as two events, with the dragged node going out before the slot's own.
 */
#include "minigames/addition/ItemDrop.h"

namespace lessons::com::zqk::mathG3::G3U01 {

ENGINE_COMPONENT(ItemDrop, "ItemDrop");
ENGINE_COMPONENT(ItemDrop, "com.zqk.mathG3.G3U01.ItemDrop");

void ItemDrop::onPointerDrop(const Pointer& pointer) {
    dispatch(kDroppedEvent, pointer.dragged);
    dispatch(kSlotEvent, node());
}

} // namespace lessons::com::zqk::mathG3::G3U01
