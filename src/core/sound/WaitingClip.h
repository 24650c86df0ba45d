#pragma once

#include "engine/base/Log.h"

#include <string>

namespace lessons {

/// A spoken clip that waits for its channel. One that goes before it could start, with its routine or its scene, was
/// never heard, and is traced as "dropped". One that is started, or that has nothing left to say, is settled.
class WaitingClip {
public:
    WaitingClip(std::string name, std::string channel) : name_(std::move(name)), channel_(std::move(channel)) {}
    WaitingClip(const WaitingClip&) = delete;
    WaitingClip& operator=(const WaitingClip&) = delete;
    ~WaitingClip() {
        if (!settled_ && !name_.empty()) {
            trace("dropped", concat(name_, " (channel ", channel_, " before it was free)"));
        }
    }

    void settle() { settled_ = true; }

private:
    std::string name_;
    std::string channel_;
    bool settled_ = false;
};

} // namespace lessons
