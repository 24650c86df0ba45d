#pragma once

#include "core/Prelude.h"
#include "engine/ui/Canvas.h"

// A drag pair for things on a spelling scene's canvas. It takes no part in the game.
namespace lessons {

/// Moves with the finger, half seen through, and lets the pointer reach what lies under it meanwhile.
class ItemDragGameSpell final : public Component {
private:
    void onCreate() override;
    void onDragBegin(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

    Ref<CanvasGroup> group_;
    Ref<Canvas> canvas_; ///< The menus' canvas, by whose scale it moves.
};

/// Logs a drop on it.
class ItemDropGameSpell final : public Component {
private:
    void onPointerDrop(const Pointer& /*pointer*/) override { logInfo("Drop"); }
};

} // namespace lessons
