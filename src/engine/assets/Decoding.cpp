#include "engine/assets/Decoding.h"

#include "engine/System.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

using detail::BackgroundTask;

/// The threads that decode, and do other long work. A large backdrop is read on threads of its own besides, so these
/// take the many small pictures of a scene side by side. Each keeps memory of its own.
class Decoders final : public System {
public:
    static constexpr int kThreads = 3;

    Decoders() {
        for (int i = 0; i < kThreads; ++i) {
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }

    void add(std::weak_ptr<BackgroundTask> task) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(task));
        ++unfinished_;
        added_.notify_one();
    }

    bool settle() override {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return unfinished_ == 0; });
        return true;
    }

    bool awaitIdle(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return finished_.wait_until(lock, deadline, [this] { return unfinished_ == 0; });
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (added_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
            const std::shared_ptr<BackgroundTask> task = waiting_.front().lock();
            waiting_.pop_front();
            if (task) {
                lock.unlock();
                task->run();
                lock.lock();
            }
            --unfinished_;
            finished_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::condition_variable finished_;
    std::deque<std::weak_ptr<BackgroundTask>> waiting_;
    int unfinished_ = 0;
    std::vector<std::jthread> threads_; ///< Last, so that they end first.
};

} // namespace

void detail::startInBackground(std::weak_ptr<BackgroundTask> task) {
    systemOf<Decoders>().add(std::move(task));
}

bool awaitBackgroundWork(std::chrono::steady_clock::time_point deadline) {
    return systemOf<Decoders>().awaitIdle(deadline);
}

} // namespace engine
