/*
 * Connects the family lesson's nodes to Game_pre05. A member's pointer events pass through
 * isLocked, which reads the lesson's ILook, and a tap hands the node's name to checkGame. The
 * start button reaches the lesson by event instead, while the instructions work on their own.
 */
#include "lessons/prestarters/older/pre05/companions.h"

#include "core/config.h"
#include "core/events/EventManager.h"
#include "lessons/prestarters/older/pre05/Game_pre05.h"

namespace lessons::pre05 {

// The prefix tells it from the fruit lesson's class of the same name.
ENGINE_COMPONENT(soundPre05::SoundManager, "soundPre05.SoundManager");
ENGINE_COMPONENT(aminalsFeel, "aminalsFeel");
ENGINE_COMPONENT(btnEvent_pre05, "btnEvent_pre05");
ENGINE_COMPONENT(Introductions_pre05, "Introductions_pre05");

void aminalsFeel::describe(Schema& schema) {
    // This describe hides the base's, so the base's part has to be called explicitly.
    MoodStates::describe(schema);
    schema.operation("speak", &aminalsFeel::speak);
    schema.required("cameraMainClass", &aminalsFeel::cameraMainClass);
}

void aminalsFeel::onStart() {
    game_pre05 = cameraMainClass->get<Game_pre05>();
    MoodStates::onStart();
}

// Counts as locked until onStart has found the lesson, so the handlers can use game_pre05 without
// a check of their own.
bool aminalsFeel::isLocked() const {
    return !game_pre05 || game_pre05->ILook;
}

void aminalsFeel::onPointerEnter(const Pointer& /*pointer*/) {
    if (!isLocked()) {
        tween::scale(node(), kGrown, kSeconds);
    }
}

void aminalsFeel::onPointerExit(const Pointer& /*pointer*/) {
    if (!isLocked()) {
        tween::scale(node(), 1, kSeconds);
    }
}

void aminalsFeel::onTap(const Pointer& /*pointer*/) {
    if (!isLocked()) {
        game_pre05->checkGame(node().name());
    }
}

void btnEvent_pre05::describe(Schema& schema) {
    schema.required("begin", &btnEvent_pre05::begin);
    schema.required("game", &btnEvent_pre05::game);
    schema.operation("StartGame", &btnEvent_pre05::StartGame);
    schema.operation("Replay", &btnEvent_pre05::Replay);
}

void btnEvent_pre05::StartGame() {
    begin->hide();
    game->show();
    // Sent after the pages are swapped, so beginGame runs with the game page already shown.
    EventManager::TriggerEvent("startgame");
}

void btnEvent_pre05::Replay() {
    node().destroy();
    config::replayGame();
}

void Introductions_pre05::describe(Schema& schema) {
    schema.required("noteBook", &Introductions_pre05::noteBook);
    schema.required("audioMp3", &Introductions_pre05::audioMp3);
    schema.operation("openIntruction", &Introductions_pre05::openIntruction);
    schema.operation("closeGame", &Introductions_pre05::closeGame);
}

void Introductions_pre05::openIntruction() {
    noteBook->show();
    audioMp3->play();
}

// Also called from onStart, so the instructions begin hidden and silent.
void Introductions_pre05::closeGame() {
    noteBook->hide();
    audioMp3->stop();
}

} // namespace lessons::pre05
