#include "engine/assets/Decoding.h"
#include "engine/BareWorld.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

using Decodings = BareWorld;

TEST_F(Decodings, LargeWorkRunsOneAtATimeWhileSmallWorkGoesOnBesideIt) {
    std::atomic<int> largeRunning = 0;
    std::atomic<int> mostLargeRunning = 0;
    std::atomic<bool> smallRan = false;
    const auto large = [&] {
        mostLargeRunning = std::max(mostLargeRunning.load(), ++largeRunning);
        // Long enough for another thread to take a second large task, if it were let.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        --largeRunning;
        return 0;
    };
    std::vector<InBackground<int>> work;
    work.emplace_back(large, true);
    work.emplace_back(large, true);
    work.emplace_back(
        [&] {
            // The first large task was taken before this one, but may not have begun to run yet.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (largeRunning == 0 && std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
            smallRan = largeRunning > 0;
            return 0;
        },
        false);
    for (InBackground<int>& each : work) {
        ASSERT_TRUE(each.isDone(std::chrono::steady_clock::now() + std::chrono::seconds(5)))
            << "the second large task begins once the first has ended";
        each.take();
    }
    EXPECT_EQ(mostLargeRunning, 1);
    EXPECT_TRUE(smallRan) << "small work does not wait behind large";
}

} // namespace
} // namespace engine
