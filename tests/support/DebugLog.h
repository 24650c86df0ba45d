#pragma once

#include "playtest/Session.h"

namespace lessons {

/// Collects every message of a session's log, the debug ones too. It must outlive the session.
struct DebugLog {
    playtest::Options options(playtest::Options given = {}) {
        given.onLog = [this](std::string_view message) { lines.emplace_back(message); };
        return given;
    }

    std::vector<std::string> lines;
};

} // namespace lessons
