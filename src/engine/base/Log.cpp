/*
 * Passes log messages to the platform's log and trace events to the callback in the current
 * world's settings, if one is set.
 */
#include "engine/base/Log.h"

#include "engine/World.h"
#include "platform/Log.h"

namespace engine {

void detail::writeLog(Severity severity, std::string_view message) {
    using platform::log::Level;
    // Indexed by `Severity`, so the order must match that enum.
    constexpr Level kLevels[] = {Level::Debug, Level::Info, Level::Warning, Level::Error};
    platform::log::write(kLevels[static_cast<int>(severity)], message);
}

void detail::reportFailure(const Object& owner, const std::exception& failure) {
    logError(owner.location(), ": ", failure.what());
}

bool isTraced() {
    return World::exists() && World::current().settings().onTrace;
}

void trace(std::string_view kind, std::string_view detail) {
    if (isTraced()) {
        World::current().settings().onTrace(kind, detail);
    }
}

} // namespace engine
