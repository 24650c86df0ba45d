/*
 * Pops nodes and speech bubbles into view, finds their labels and switches groups of buttons.
 */
#include "grade/scaffold/stagecraft.h"

#include "core/BrigeTween.h"
#include "engine/widgets/Button.h"

namespace lessons::grade {

Label& labelOf(Ref<Node> holder, std::string_view child) {
    return *holder->findChild(child)->get<Label>();
}

Tween popIn(Ref<Node> node, float seconds) {
    // Set at once and not by the tween, so the node stays invisible through any delay chained on
    // afterwards.
    node->setLocalScale(0);
    return BrigeTween::scale(node, 1, seconds);
}

Tween popBubble(Ref<Node> bubble, std::string text, float seconds) {
    bubble->show();
    labelOf(bubble).setText(std::move(text));
    return popIn(bubble, seconds);
}

void activeItemClick(const List<Ref<Node>>& objects, bool on) {
    for (const Ref<Node>& object : objects) {
        object->get<Button>()->interactable = on;
    }
}

} // namespace lessons::grade
