#pragma once

#include "core/Prelude.h"
#include "engine/events/Signal.h"

#include <map>

namespace lessons {

/// The scene's bus of named events. Listeners are called at once, in the order they were added, and triggers may nest.
/// A scene that uses it carries one; without it every call logs an error and does nothing.
class EventManager final : public Component {
public:
    static void describe(Schema& schema);

    static Ref<EventManager> instance();

    /// The listener is dropped with its owner.
    static void StartListening(Ref<Object> owner, std::string_view eventName, std::function<void()> listener);
    template <class Owner, std::derived_from<Owner> Self>
    static void StartListening(Self* owner, std::string_view eventName, void (Owner::*listener)()) {
        StartListening(owner, eventName, [owner, listener] { (owner->*listener)(); });
    }
    /// Removes the owner's listeners of that name.
    static void StopListening(Ref<Object> owner, std::string_view eventName);
    /// A name that nobody listens to does nothing.
    static void TriggerEvent(std::string_view eventName);

private:
    using Dictionary = std::map<std::string, Signal<>, std::less<>>;

    void Init();
    Signal<>* listenersOf(std::string_view eventName);

    static inline RunVar<Ref<EventManager>> eventManager;
    std::optional<Dictionary> eventDictionary;
};

} // namespace lessons
