/*
 * Hands each message to the one sink of the process or, while that is empty, to a console logger
 * that is made at the first such message.
 */
#include "platform/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace platform::log {
namespace {

Sink& currentSink() {
    static Sink sink;
    return sink;
}

spdlog::logger& console() {
    static const auto logger = [] {
        // Must come before the logger is created, which takes its level from what was loaded.
        spdlog::cfg::load_env_levels();
        auto created = spdlog::stderr_color_mt("player");
        created->set_pattern("%T.%e %^%l%$ %v");
        return created;
    }();
    return *logger;
}

spdlog::level::level_enum consoleLevel(Level level) {
    switch (level) {
    case Level::Debug:
        return spdlog::level::debug;
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        break;
    }
    return spdlog::level::err;
}

} // namespace

void write(Level level, std::string_view message) {
    if (const Sink& sink = currentSink()) {
        sink(level, message);
    } else {
        // Passed as a string view, the message is printed as it is, and braces in it are not read
        // as a format.
        console().log(consoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
    }
}

Sink setSink(Sink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace platform::log
