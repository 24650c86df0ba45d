#include "platform/Stopping.h"

#include "platform/Error.h"

namespace platform {
namespace {
thread_local std::stop_token threadStop;
}

void setThreadStop(std::stop_token stop) {
    threadStop = std::move(stop);
}

bool isStopAsked() {
    return threadStop.stop_requested();
}

void stopIfAsked() {
    if (isStopAsked()) {
        throw Error("the work was stopped, since the player is closing");
    }
}

} // namespace platform
