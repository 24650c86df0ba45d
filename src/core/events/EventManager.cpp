/*
 * Delivers named events from senders to listeners through one component found in the running
 * scene. The first call that needs the bus looks it up, prepares its dictionary and caches the
 * reference. Listening creates an entry for a name, whereas stopping and triggering only look one
 * up.
 */
#include "core/events/EventManager.h"

#include "engine/scene/Scenes.h"

namespace lessons {

ENGINE_COMPONENT(EventManager, "EventManager");

void EventManager::describe(Schema& schema) {
    schema.rank(Rank::Service);
}

Ref<EventManager> EventManager::instance() {
    Ref<EventManager>& bus = *eventManager;
    if (!bus) {
        bus = scenes().find<EventManager>();
        if (bus) {
            // Must precede any lookup, because listenersOf dereferences the dictionary without
            // checking it.
            bus->Init();
        } else {
            logError("the scene needs one visible EventManager");
        }
    }
    return bus;
}

void EventManager::StartListening(Ref<Object> owner, std::string_view eventName, std::function<void()> listener) {
    if (const auto bus = instance()) {
        (*bus->eventDictionary)[std::string(eventName)].connect(owner, std::move(listener));
    }
}

void EventManager::StopListening(Ref<Object> owner, std::string_view eventName) {
    // Reads the cache directly, so stopping neither searches the scene nor logs an error when no
    // bus is cached.
    const Ref<EventManager> bus = *eventManager;
    if (Signal<>* listeners = bus ? bus->listenersOf(eventName) : nullptr) {
        listeners->disconnect(owner);
    }
}

void EventManager::TriggerEvent(std::string_view eventName) {
    const Ref<EventManager> bus = instance();
    if (Signal<>* listeners = bus ? bus->listenersOf(eventName) : nullptr) {
        listeners->emit();
    }
}

void EventManager::Init() {
    if (!eventDictionary) {
        eventDictionary.emplace();
    }
}

Signal<>* EventManager::listenersOf(std::string_view eventName) {
    const auto entry = eventDictionary->find(eventName);
    return entry == eventDictionary->end() ? nullptr : &entry->second;
}

} // namespace lessons
