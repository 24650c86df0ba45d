/*
 * Turns a tap into a list of actions followed by a signal, and tints a graphic while it is
 * pressed. The press remembers the graphic and its resting colour; release, hiding or the next
 * press takes the tint back.
 */
#include "engine/widgets/Button.h"

namespace engine {

ENGINE_COMPONENT(Button, "Button");

void Button::describe(Schema& schema) {
    Control::describe(schema);
    schema.optional("onTap", &Button::actions);
    schema.optional("face", &Button::face);
    schema.optional("pressedTint", &Button::pressedTint);
}

void Button::click() {
    if (!canAct()) {
        return;
    }
    // An action may destroy this button, so `self` is tested before each further use of it. The
    // loop runs over a copy, so actions may also change the list.
    const Ref<Button> self = this;
    for (const Action& action : List<Action>(actions)) {
        if (self) {
            guarded(*this, [&] { action.perform(node()); });
        }
    }
    if (self) {
        tapped.emit();
    }
}

void Button::onPointerDown(const Pointer&) {
    removeTint();
    const Ref<Graphic> graphic = face ? face : get<Graphic>();
    if (graphic && canAct()) {
        tinted_ = graphic;
        restingColor_ = graphic->color;
        // Only the colour is multiplied: a grey of 0.5 becomes 0.41, and the alpha stays.
        graphic->color = (restingColor_ * pressedTint).withAlpha(restingColor_.a);
    }
}

void Button::onPointerUp(const Pointer&) {
    removeTint();
}

void Button::onTap(const Pointer&) {
    click();
}

void Button::onHide() {
    removeTint();
}

void Button::removeTint() {
    // A colour that somebody else has set meanwhile stays, and so does a fade.
    if (tinted_ && tinted_->color.withAlpha(1) == (restingColor_ * pressedTint).withAlpha(1)) {
        tinted_->color = restingColor_.withAlpha(tinted_->color.a);
    }
    tinted_ = nullptr;
}

} // namespace engine
