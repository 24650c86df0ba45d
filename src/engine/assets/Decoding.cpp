#include "engine/assets/Decoding.h"

#include "engine/System.h"
#include "platform/Stopping.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

using detail::BackgroundTask;

/// The threads that decode, and do other long work. A large backdrop is read on threads of its own besides, so these
/// take the many small pictures of a scene side by side. Each keeps memory of its own. Work aside, such as a clip's
/// samples, runs on a thread of its own for each, so that the pictures of a frame never wait behind it.
class Decoders final : public System {
public:
    static constexpr int kThreads = 3;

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
        for (Aside& aside : asides_) {
            aside.thread.request_stop();
        }
    }

    void addAside(std::shared_ptr<BackgroundTask> task) {
        const std::lock_guard lock(mutex_);
        asides_.remove_if([](const Aside& aside) { return aside.isDone; });
        Aside& aside = asides_.emplace_back();
        aside.thread = std::jthread([this, task = std::move(task), &aside](const std::stop_token& stop) {
            platform::setThreadStop(stop);
            task->run();
            const std::lock_guard lock(mutex_);
            aside.isDone = true;
            finished_.notify_all();
        });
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
        finished_.wait(lock, [this] {
            return unfinished_ == 0 && std::ranges::all_of(asides_, [](const Aside& aside) { return aside.isDone; });
        });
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
    struct Aside {
        std::jthread thread;
        bool isDone = false;
    };
    std::list<Aside> asides_;
    std::vector<std::jthread> threads_; ///< Last, so that they end first.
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
