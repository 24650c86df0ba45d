#include "engine/assets/Decoding.h"

#include "engine/System.h"
#include "platform/Stopping.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {
namespace {

using detail::BackgroundTask;

/// The threads that decode, and do other long work. A large backdrop is read on threads of its own besides, so these
/// take the many small pictures of a scene side by side. Each keeps memory of its own. Work aside, such as a clip's
/// samples, runs on a few threads of its own, so that the pictures of a frame never wait behind it.
class Decoders final : public System {
public:
    static constexpr int kThreads = 3;
    /// Enough for the clips that a scene starts together to be decoded side by side.
    static constexpr std::size_t kAsideThreads = 4;

    Decoders() {
        for (int i = 0; i < kThreads; ++i) {
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }

    /// Work under way gives up, rather than keep a player that is closing waiting for it.
    ~Decoders() override {
        for (std::jthread& thread : threads_) {
            thread.request_stop();
        }
        for (std::jthread& thread : asideThreads_) {
            thread.request_stop();
        }
    }

    /// Work aside waits for one of a few threads of its own, made as they are needed, so that a scene that names many
    /// clips does not start a thread for each. Should no thread be had at all, the work runs here rather than never.
    void addAside(std::shared_ptr<BackgroundTask> task) {
        std::unique_lock lock(mutex_);
        asidesWaiting_.push_back(std::move(task));
        ++asidesUnfinished_;
        if (asidesIdle_ == 0 && asideThreads_.size() < kAsideThreads) {
            try {
                asideThreads_.emplace_back([this](const std::stop_token& stop) { workAside(stop); });
            } catch (const std::system_error&) {
                if (asideThreads_.empty()) {
                    const std::shared_ptr<BackgroundTask> alone = std::move(asidesWaiting_.back());
                    asidesWaiting_.pop_back();
                    lock.unlock();
                    alone->run();
                    lock.lock();
                    --asidesUnfinished_;
                    finished_.notify_all();
                    return;
                }
            }
        }
        asideAdded_.notify_one();
    }

    void add(std::weak_ptr<BackgroundTask> task) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(task));
        ++unfinished_;
        ++handedOver_;
        added_.notify_one();
    }

    bool settle() override {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return unfinished_ == 0 && asidesUnfinished_ == 0; });
        return true;
    }

    bool awaitIdle(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return finished_.wait_until(lock, deadline, [this] { return unfinished_ == 0; });
    }

    std::uint64_t handedOver() {
        const std::lock_guard lock(mutex_);
        return handedOver_;
    }

private:
    void work(const std::stop_token& stop) {
        platform::setThreadStop(stop);
        std::unique_lock lock(mutex_);
        while (added_.wait(lock, stop, [this] { return hasRunnable(); }) && !stop.stop_requested()) {
            const auto next =
                std::ranges::find_if(waiting_, [this](const auto& waiting) { return isRunnable(waiting); });
            const std::shared_ptr<BackgroundTask> task = next->lock();
            waiting_.erase(next);
            const bool isLarge = task && task->isLarge;
            largeRunning_ |= isLarge;
            if (task) {
                lock.unlock();
                task->run();
                lock.lock();
            }
            if (isLarge) {
                largeRunning_ = false;
                added_.notify_all();
            }
            --unfinished_;
            finished_.notify_one();
        }
    }

    void workAside(const std::stop_token& stop) {
        platform::setThreadStop(stop);
        std::unique_lock lock(mutex_);
        while (true) {
            ++asidesIdle_;
            const bool hasWork = asideAdded_.wait(lock, stop, [this] { return !asidesWaiting_.empty(); });
            --asidesIdle_;
            if (!hasWork || stop.stop_requested()) {
                return;
            }
            const std::shared_ptr<BackgroundTask> task = std::move(asidesWaiting_.front());
            asidesWaiting_.pop_front();
            lock.unlock();
            task->run();
            lock.lock();
            --asidesUnfinished_;
            finished_.notify_all();
        }
    }

    /// A task that was dropped runs at once, to be let go.
    bool isRunnable(const std::weak_ptr<BackgroundTask>& waiting) const {
        if (!largeRunning_) {
            return true;
        }
        const std::shared_ptr<BackgroundTask> task = waiting.lock();
        return !task || !task->isLarge;
    }

    bool hasRunnable() const {
        return std::ranges::any_of(waiting_, [this](const auto& waiting) { return isRunnable(waiting); });
    }

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::condition_variable finished_;
    std::deque<std::weak_ptr<BackgroundTask>> waiting_;
    int unfinished_ = 0;
    std::uint64_t handedOver_ = 0;
    bool largeRunning_ = false;
    std::condition_variable_any asideAdded_;
    std::deque<std::shared_ptr<BackgroundTask>> asidesWaiting_;
    int asidesUnfinished_ = 0;
    int asidesIdle_ = 0;
    std::vector<std::jthread> asideThreads_; ///< After the state they use, so that they end before it goes.
    std::vector<std::jthread> threads_;      ///< Last, so that they end first.
};

} // namespace

void detail::startInBackground(std::weak_ptr<BackgroundTask> task) {
    if (std::shared_ptr<BackgroundTask> aside = task.lock(); aside && aside->isAside) {
        systemOf<Decoders>().addAside(std::move(aside));
    } else {
        systemOf<Decoders>().add(std::move(task));
    }
}

bool awaitBackgroundWork(std::chrono::steady_clock::time_point deadline) {
    return systemOf<Decoders>().awaitIdle(deadline);
}

std::uint64_t backgroundWorkHandedOver() {
    return systemOf<Decoders>().handedOver();
}

} // namespace engine
