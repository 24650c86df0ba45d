/*
 * Describes the Skeleton component to scenes and starts its authored animation on creation, while
 * playing and stopping pass straight on to the Animated base.
 */
#include "engine/animation/Skeleton.h"

namespace engine {

ENGINE_COMPONENT(Skeleton, "Skeleton");

void Skeleton::EventValues::describe(Schema& schema) {
    schema.optional("text", &EventValues::text);
    schema.optional("integer", &EventValues::integer);
    schema.optional("number", &EventValues::number);
}

void Skeleton::describe(Schema& schema) {
    Animated::describe(schema);
    schema.optional("eventValues", &Skeleton::eventValues_);
    schema.operation("play", &Skeleton::playAsAuthored);
    schema.operation("stop", &Skeleton::stop);
}

Skeleton::EventValues Skeleton::valuesOf(std::string_view event) const {
    const EventValues* values = eventValues_.find(event);
    return values != nullptr ? *values : EventValues();
}

void Skeleton::onCreate() {
    // An animation that is already current, with an index of 0 or more, is not replaced by the
    // start animation.
    if (currentIndex() < 0 && !start_.empty()) {
        play(start_);
    }
}

} // namespace engine
