/*
 * Reads a bound operation from the scene and sends it to a node, throwing when the receiver does
 * not know the call.
 */
#include "engine/scene/Action.h"

namespace engine {

void Action::describe(Schema& schema) {
    schema.optional("target", &Action::target);
    schema.required("call", &Action::call);
    schema.optional("with", &Action::with);
}

void Action::perform(Node& self) const {
    // A destroyed target still counts as set, so `self` does not stand in for it.
    Node* receiver = target.wasSet() ? target.get() : &self;
    if (receiver != nullptr && !receiver->send(call, with)) {
        throw std::runtime_error(concat(receiver->path(), " has no operation \"", call, "\""));
    }
}

} // namespace engine
