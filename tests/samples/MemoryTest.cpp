#include "playtest/Masher.h"
#include "samples/EverySample.h"

#include <malloc.h>

#include <chrono>
#include <thread>

/// Null in a build without the address sanitizer, whose allocator stands in for the C library's.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace lessons {
namespace {

constexpr std::size_t kLessonsInARound = 50;
constexpr std::size_t kLaunches = 200;

/// What has been allocated and not freed. Unlike the size of the process, it does not depend on the machine.
std::size_t liveBytes() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) {
        return __sanitizer_get_current_allocated_bytes();
    }
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// A thread of the server may hold its last answer for a moment longer.
std::size_t liveBytesOnceBelow(std::size_t limit) {
    constexpr int kMostLooks = 500;
    for (int look = 0; look < kMostLooks && liveBytes() > limit; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return liveBytes();
}

std::size_t groupCount() {
    return (project::samples().size() + kLessonsInARound - 1) / kLessonsInARound;
}

/// The samples are dealt into groups, and each group is launched round after round.
class Memory : public testing::TestWithParam<std::size_t> {};

TEST_P(Memory, AfterTwoHundredLaunchesIsWithinATenthOfTheFirstRounds) {
    constexpr float kVisitSeconds = 4;
    const std::vector<project::Sample> all = project::samples();
    Playtest child;
    std::size_t launches = 0;
    const auto playRound = [&] {
        for (std::size_t index = GetParam(); index < all.size(); index += groupCount(), ++launches) {
            launch(child, all[index]);
            playtest::Masher(child, index).play(kVisitSeconds);
        }
        child.call("ComBackGame");
        child.wait(1);
        EXPECT_THAT(child.errors(), testing::IsEmpty());
        child.forgetRecords();
    };

    playRound();
    const std::size_t afterFirstRound = liveBytes();
    const std::size_t limit = afterFirstRound + afterFirstRound / 10;
    while (launches < kLaunches) {
        playRound();
    }
    const std::size_t atTheEnd = liveBytesOnceBelow(limit);
    EXPECT_LE(atTheEnd, limit);
    RecordProperty("bytes", concat(afterFirstRound, " ", atTheEnd));
}

INSTANTIATE_TEST_SUITE_P(Group, Memory, testing::Range<std::size_t>(0, groupCount()));

} // namespace
} // namespace lessons
