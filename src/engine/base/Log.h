#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Text.h"

#include <exception>

namespace engine {

namespace detail {
enum class Severity { Debug, Info, Warning, Error };
void writeLog(Severity severity, std::string_view message);
void reportFailure(const Object& owner, const std::exception& failure);
} // namespace detail

template <class... Pieces>
void logDebug(const Pieces&... pieces) {
    detail::writeLog(detail::Severity::Debug, concat(pieces...));
}
template <class... Pieces>
void logInfo(const Pieces&... pieces) {
    detail::writeLog(detail::Severity::Info, concat(pieces...));
}
template <class... Pieces>
void logWarning(const Pieces&... pieces) {
    detail::writeLog(detail::Severity::Warning, concat(pieces...));
}
/// A sample that logs an error fails its test.
template <class... Pieces>
void logError(const Pieces&... pieces) {
    detail::writeLog(detail::Severity::Error, concat(pieces...));
}

/// Reports something that a child or the host would notice to whoever watches the run: a "scene", "sound" or "text".
void trace(std::string_view kind, std::string_view detail);
bool isTraced();

/// The edge of every callback: a failure is logged against its owner and the frame goes on.
template <class Call>
void guarded(const Object& owner, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        detail::reportFailure(owner, failure);
    }
}

} // namespace engine
