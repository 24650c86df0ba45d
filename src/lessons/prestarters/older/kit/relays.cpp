#include "lessons/prestarters/older/kit/relays.h"

#include "core/BrigeTween.h"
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

void StartRelay::describe(Schema& schema) {
    describeWith(schema, "popupWindow");
    schema.operation("openIntro", &StartRelay::openIntro);
    schema.operation("closeExit", &StartRelay::closeExit);
    schema.operation("startGame", &StartRelay::startGame);
    schema.operation("replayGame", &StartRelay::replayGame);
}

void StartRelay::startGame() {
    EventManager::TriggerEvent(events_.start);
}

void StartRelay::replayGame() {
    EventManager::TriggerEvent(events_.replay);
    onReplay();
}

void HoverButton::onPointerEnter(const Pointer& /*pointer*/) {
    if (hovers()) {
        scaleTo(restScale() * kGrown);
    }
}

void HoverButton::onPointerExit(const Pointer& /*pointer*/) {
    if (hovers()) {
        scaleTo(restScale());
        EventManager::TriggerEvent("rollOverSound");
    }
}

void HoverButton::scaleTo(Vec3 scale) {
    if (eases) {
        BrigeTween::scale(node(), scale, kSeconds);
    } else {
        tween::scale(node(), scale, kSeconds);
    }
}

} // namespace lessons::older
