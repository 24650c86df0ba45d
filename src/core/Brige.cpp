/*
 * Passes a text to the host as "IDFinish", at once or after a delay.
 */
#include "core/Brige.h"

#include "engine/Host.h"

namespace lessons {

ENGINE_COMPONENT(Brige, "Brige");

void Brige::describe(Schema& schema) {
    schema.optional("id", &Brige::id);
    schema.operation("Call", &Brige::Call);
    schema.operation("CallFinish", &Brige::CallFinish);
}

void Brige::Call() {
    CallFinish(id);
}

std::string Brige::CallFinish(std::string_view text) {
    return host::call("IDFinish", text);
}

// The Brige is looked up now, but its `id` is read only when the delay ends.
void tellHost(Component& reporter, float seconds) {
    if (const auto bridge = reporter.get<Brige>()) {
        reporter.after(seconds, [bridge] { bridge->Call(); });
    }
}

} // namespace lessons
