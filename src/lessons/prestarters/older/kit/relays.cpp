/*
 * Swaps a help popup with its button and scales buttons under the pointer, triggering named events
 * along the way.
 */
#include "lessons/prestarters/older/kit/relays.h"

#include "core/events/EventManager.h"

namespace lessons::older {

void IntroRelay::describeWith(Schema& schema, const char* popupField) {
    schema.required("btnIntro", &IntroRelay::btnIntro);
    schema.required(popupField, &IntroRelay::popup);
}

void IntroRelay::onCreate() {
    popup->hide();
}

void IntroRelay::openWith(std::string_view event) {
    popup->show();
    btnIntro->hide();
    // An empty name swaps the nodes and triggers nothing; otherwise the event follows the swap.
    if (!event.empty()) {
        EventManager::TriggerEvent(event);
    }
}

void IntroRelay::closeWith(std::string_view event) {
    popup->hide();
    btnIntro->show();
    if (!event.empty()) {
        EventManager::TriggerEvent(event);
    }
}

void HoverButton::onPointerEnter(const Pointer& /*pointer*/) {
    tween::scale(node(), kGrown, kSeconds);
}

void HoverButton::onPointerExit(const Pointer& /*pointer*/) {
    tween::scale(node(), 1, kSeconds);
    // Triggered as the shrinking starts, not once it is done.
    EventManager::TriggerEvent("rollOverSound");
}

} // namespace lessons::older
