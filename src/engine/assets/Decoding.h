#pragma once

#include "platform/Picture.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>

namespace engine {

namespace detail {

struct BackgroundTask {
    virtual ~BackgroundTask() = default;
    virtual void run() = 0;
    bool isLarge = false;
    bool isAside = false;
};

/// Hands it to the decoding threads, which let go of it if it is dropped before they begin.
void startInBackground(std::weak_ptr<BackgroundTask> task);

} // namespace detail

/// Waits until the decoding threads have no work left, or the deadline has passed. Tells whether they have none. Work
/// aside is not waited for.
bool awaitBackgroundWork(std::chrono::steady_clock::time_point deadline);
/// How many pieces of work have been handed to the decoding threads so far.
std::uint64_t backgroundWorkHandedOver();

/// Work that is under way on another thread: decoding, or reading a long document. A simulated clock always finds it
/// done in the next frame. Dropping it cancels the work, unless that has begun.
template <class T>
class InBackground {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// `work` must own all that it reads. Large work, such as a picture of many pixels, runs one at a time, so that
    /// what a scene's first frame decodes does not all take its memory at once.
    explicit InBackground(std::function<T()> work, bool isLarge = false)
        : InBackground(std::move(work), isLarge, false) {}

    /// Work that no frame waits for, such as a clip's samples: it begins at once on a thread of its own, beside the
    /// decoding threads, and leaves `awaitBackgroundWork` alone. A simulated clock waits for it all the same.
    static InBackground aside(std::function<T()> work) { return InBackground(std::move(work), false, true); }

    /// Waits until the deadline at most, and by default not at all.
    bool isDone(Deadline deadline = {}) const { return result_.wait_until(deadline) == std::future_status::ready; }
    /// Once only. Waits, and throws what `work` threw.
    T take() { return result_.get(); }

private:
    InBackground(std::function<T()> work, bool isLarge, bool isAside)
        : task_(std::make_shared<Task>(std::move(work))), result_(task_->work.get_future()) {
        task_->isLarge = isLarge;
        task_->isAside = isAside;
        detail::startInBackground(task_);
    }

    struct Task final : detail::BackgroundTask {
        explicit Task(std::function<T()> function) : work(std::move(function)) {}
        void run() override { work(); }
        std::packaged_task<T()> work;
    };

    std::shared_ptr<Task> task_;
    std::future<T> result_;
};

/// Pixels that are being decoded on another thread.
using Decoding = InBackground<platform::Picture>;

} // namespace engine
