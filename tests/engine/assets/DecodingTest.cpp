#include "engine/assets/Decoding.h"
#include "engine/BareWorld.h"
#include "platform/Error.h"
#include "platform/Stopping.h"
#include "platform/media/MediaFile.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundEncoder.h"
#include "support/Jpeg.h"
#include "support/Movies.h"

#include <atomic>
#include <future>
#include <latch>
#include <thread>
#include <vector>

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

TEST_F(Decodings, WorkAsideHoldsNoFrameButASimulatedClockWaitsForIt) {
    std::promise<void> letGo;
    std::atomic<bool> done = false;
    InBackground<int> aside = InBackground<int>::aside([&] {
        letGo.get_future().wait_for(std::chrono::seconds(5));
        done = true;
        return 0;
    });
    EXPECT_TRUE(awaitBackgroundWork(std::chrono::steady_clock::now())) << "the decoding threads have nothing to do";
    letGo.set_value();
    world.settle();
    EXPECT_TRUE(done);
    EXPECT_TRUE(aside.isDone());
}

// A scene that names many clips at once has them decoded a few at a time, not on a thread for each, and all of them.
TEST_F(Decodings, ManyClipsAsideShareAFewThreadsAndAllAreDone) {
    constexpr int kClips = 40;
    std::promise<void> letGo;
    const std::shared_future<void> released = letGo.get_future().share();
    std::atomic<int> running = 0;
    std::atomic<int> mostRunning = 0;
    std::vector<InBackground<int>> clips;
    for (int i = 0; i < kClips; ++i) {
        clips.push_back(InBackground<int>::aside([&running, &mostRunning, released, i] {
            mostRunning = std::max(mostRunning.load(), ++running);
            released.wait();
            --running;
            return i;
        }));
    }
    while (running.load() < 4) {
        std::this_thread::yield();
    }
    letGo.set_value();
    world.settle();
    EXPECT_LE(mostRunning, 4);
    for (InBackground<int>& clip : clips) {
        EXPECT_TRUE(clip.isDone());
    }
}

// The window closes at once, even while a picture or a sound of the longest takes its time to decode.
TEST(Decoding, WorkUnderWayGivesUpWhenThePlayerCloses) {
    const auto picture = std::make_shared<const platform::Bytes>(support::greyJpeg({4096, 4096}, 64));
    const auto sound = std::make_shared<const platform::Bytes>(
        platform::encodeSound(std::vector<float>(1 << 20), 44100, platform::SoundFormat::Wav));
    // A video's length is found from time tables that may list a million runs.
    const auto movie = std::make_shared<platform::MediaFile>();
    movie->append(support::withEmptyTimeRuns(support::bareMovie(3000, ""), 200'000));
    movie->complete();
    // A clip is decoded aside, on a thread of its own.
    const std::pair<std::function<void()>, bool> decodes[] = {
        {[picture] { platform::decodePicture(*picture); }, false},
        {[sound] { platform::decodeSound(*sound); }, true},
        {[movie] { movie->seconds(); }, false},
    };
    for (const auto& [decode, isAside] : decodes) {
        platform::Services services = platform::silentServices();
        auto world = std::make_unique<World>(services, WorldSettings{});
        std::latch begun(1);
        auto start =
            isAside ? InBackground<int>::aside : [](std::function<int()> work) { return InBackground<int>(work); };
        InBackground<int> work = start([&begun, decode] {
            begun.count_down();
            // It decodes once the player has begun to close, which its first look finds.
            while (!platform::isStopAsked()) {
                std::this_thread::yield();
            }
            decode();
            return 0;
        });
        begun.wait();
        world.reset();
        EXPECT_THAT([&] { work.take(); }, testing::ThrowsMessage<platform::Error>(testing::HasSubstr("closing")));
    }
}

} // namespace
} // namespace engine
