#pragma once

#include "platform/Picture.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace engine {

/// Pixels that are being decoded on another thread. A simulated clock always finds them done in the next frame.
/// Dropping it cancels the work, unless that has begun.
class Decoding {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// `decode` must own all that it reads.
    explicit Decoding(std::function<platform::Picture()> decode);

    /// Waits until the deadline at most, and by default not at all.
    bool isDone(Deadline deadline = {}) const;
    /// Once only. Waits, and throws what `decode` threw.
    platform::Picture take() { return pixels_.get(); }

private:
    std::shared_ptr<std::packaged_task<platform::Picture()>> task_;
    std::future<platform::Picture> pixels_;
};

} // namespace engine
