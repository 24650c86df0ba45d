#pragma once

#include <functional>
#include <string_view>

namespace platform::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every message to `sink` and returns the previous one. With an empty sink they go to the standard error stream,
/// debug messages only when the environment says SPDLOG_LEVEL=debug.
Sink setSink(Sink sink);

} // namespace platform::log
