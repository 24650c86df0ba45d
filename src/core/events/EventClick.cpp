/*
 * Turns four named operations into events on `EventManager`, one event each, so whatever calls
 * them needs no link to the lesson that responds. Replaying also sets the `isReplay` flag.
 */
#include "core/events/EventClick.h"

#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"

namespace lessons::Event {

ENGINE_COMPONENT(EventClick, "Event.EventClick");

// The operations are registered under these quoted names, so a renamed method should keep its old
// string.
void EventClick::describe(Schema& schema) {
    schema.operation("startGame", &EventClick::startGame);
    schema.operation("replayGame", &EventClick::replayGame);
    schema.operation("introGame", &EventClick::introGame);
    schema.operation("soundRepeat", &EventClick::soundRepeat);
}

void EventClick::startGame() {
    EventManager::TriggerEvent(ZQKEvent::STARTGAME);
}

void EventClick::replayGame() {
    EventManager::TriggerEvent(ZQKEvent::REPLAYGAME);
    isReplay = true;
}

void EventClick::introGame() {
    EventManager::TriggerEvent(ZQKEvent::OPENINTRO);
}

void EventClick::soundRepeat() {
    EventManager::TriggerEvent(ZQKEvent::SOUNDREPEAT);
}

} // namespace lessons::Event
