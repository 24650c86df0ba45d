#include "lessons/starters2/steps/Starters02_01/companions.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/nodeLists.h"

namespace lessons::starters0201 {

namespace {

constexpr float kCatAfter = config::MOVE;
constexpr float kBubbleAfter = 2 * config::MOVE;

} // namespace

ENGINE_COMPONENT(actionMove, "actionMove");
ENGINE_COMPONENT(DelayScene, "DelayScene");
ENGINE_COMPONENT(controlClock, "controlClock");

void actionMove::describe(Schema& schema) {
    schema.required("catSpeak", &actionMove::catSpeak);
    schema.required("popup", &actionMove::popup);
    schema.required("actions", &actionMove::actions);
    schema.operation("Speak", &actionMove::Speak);
    schema.operation("StopSpeak", &actionMove::StopSpeak);
}

void actionMove::onStart() {
    catSpeak->get<Animator>()->setEnabled(false);
    catSpeak->setLocalScale(0);
    popup->setLocalScale(0);
}

void actionMove::playGame(int i) {
    hideAll(actions);
    if (const auto held = get<DelayScene>()) {
        held->gameShow = actions[i];
    } else {
        actions[i]->show();
    }
    tween::scale(catSpeak, 1, config::MOVE).after(kCatAfter);
    tween::scale(popup, 1, config::MOVE).after(kBubbleAfter);
    Speak();
}

void actionMove::Speak() {
    const auto cat = catSpeak->get<Animator>();
    cat->setEnabled(true);
    cat->restart("catWhite");
}

void actionMove::StopSpeak() {
    catSpeak->get<Animator>()->setEnabled(false);
}

void DelayScene::describe(Schema& schema) {
    schema.optional("gameShow", &DelayScene::gameShow);
    schema.operation("showGame", &DelayScene::showGame);
    schema.operation("hideGame", &DelayScene::hideGame);
}

void DelayScene::showGame() {
    if (gameShow) {
        gameShow->show();
    }
}

void DelayScene::hideGame() {
    if (gameShow) {
        gameShow->hide();
    }
}

void controlClock::describe(Schema& schema) {
    schema.required("check", &controlClock::check);
    schema.required("nameClock", &controlClock::nameClock);
}

void controlClock::PlayClock(int i) {
    check->restart(nameClock[i]);
    logDebug("clock ", nameClock[i]);
}

} // namespace lessons::starters0201
