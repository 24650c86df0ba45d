#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Action.h"
#include "engine/ui/Graphic.h"
#include "engine/widgets/Control.h"

namespace engine {

/// Acts when it is tapped, and darkens while it is held. It never moves or scales its node, so tweens are free to.
class Button final : public Control {
public:
    static void describe(Schema& schema);

    /// What a tap does: performs `actions`, then emits `tapped`. Nothing happens while it is not interactable.
    void click();

    List<Action> actions; ///< "onTap" in scenes.
    Signal<> tapped;
    Ref<Graphic> face; ///< What darkens; its own node's graphic by default.
    Color pressedTint{0.82F, 0.82F, 0.82F};

private:
    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onTap(const Pointer& pointer) override;
    void onHide() override;

    void removeTint();

    Ref<Graphic> tinted_;
    Color restingColor_;
};

} // namespace engine
