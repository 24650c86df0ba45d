/*
 * Keeps one stop token for each thread; a new thread starts with an empty one, which never reports
 * a stop, until it is given another.
 */
#include "platform/Stopping.h"

#include "platform/Error.h"

namespace platform {
namespace {
thread_local std::stop_token threadStop_;
}

void setThreadStop(std::stop_token stop) {
    threadStop_ = std::move(stop);
}

std::stop_token threadStop() {
    return threadStop_;
}

bool isStopAsked() {
    return threadStop_.stop_requested();
}

void stopIfAsked() {
    if (isStopAsked()) {
        throw Error("the work was stopped, since the player is closing");
    }
}

} // namespace platform
