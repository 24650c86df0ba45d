#include "engine/assets/Decoding.h"
#include "engine/BareWorld.h"
#include "platform/Error.h"
#include "platform/Stopping.h"
#include "platform/media/MediaFile.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundEncoder.h"
#include "support/Jpeg.h"
#include "support/Movies.h"

#include <zlib.h>

#include <atomic>
#include <future>
#include <latch>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Decodings = BareWorld;
using namespace std::string_literals;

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

/// A PNG of black pixels in one stream, of three channels or four, which the packer would not have written.
platform::Bytes plainPng(platform::PixelSize size, int channels) {
    const auto number = [](std::size_t value) {
        return platform::Bytes{static_cast<char>(value >> 24U & 0xffU), static_cast<char>(value >> 16U & 0xffU),
                               static_cast<char>(value >> 8U & 0xffU), static_cast<char>(value & 0xffU)};
    };
    const auto chunk = [&number](std::string_view name, const platform::Bytes& body) {
        const platform::Bytes named = platform::Bytes(name) + body;
        return number(body.size()) + named +
               number(crc32(0, reinterpret_cast<const Bytef*>(named.data()), static_cast<uInt>(named.size())));
    };
    const platform::Bytes rows(static_cast<std::size_t>(size.height) * (1 + size.width * channels), '\0');
    uLongf packedSize = compressBound(rows.size());
    platform::Bytes packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(packedSize);
    const platform::Bytes header = number(size.width) + number(size.height) + "\x08"s +
                                   static_cast<char>(channels == 4 ? 6 : 2) + platform::Bytes(3, '\0');
    return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

// The window closes at once, even while a picture or a sound of the longest takes its time to decode.
TEST(Decoding, WorkUnderWayGivesUpWhenThePlayerCloses) {
    constexpr platform::PixelSize kLarge{4096, 4096};
    const auto picture = [](platform::Bytes file) {
        return [file = std::make_shared<const platform::Bytes>(std::move(file))] { platform::decodePicture(*file); };
    };
    const auto sound = std::make_shared<const platform::Bytes>(
        platform::encodeSound(std::vector<float>(1 << 20), 44100, platform::SoundFormat::Wav));
    // A video's length is found from time tables that may list a million runs.
    const auto movie = std::make_shared<platform::MediaFile>();
    movie->append(support::withEmptyTimeRuns(support::bareMovie(3000, ""), 200'000));
    movie->complete();
    // A clip is decoded aside, on a thread of its own. A PNG as the packer writes it is read in bands on threads that
    // its decoding starts; one of another kind as one stream, or by the general reader.
    const struct {
        const char* what;
        std::function<void()> decode;
        bool isAside;
    } decodes[] = {
        {"a JPEG", picture(support::greyJpeg(kLarge, 64)), false},
        {"a PNG in bands", picture(platform::encodePng(platform::Picture(kLarge))), false},
        {"a PNG in one stream", picture(plainPng(kLarge, 4)), false},
        {"a PNG without alpha", picture(plainPng(kLarge, 3)), false},
        {"a clip", [sound] { platform::decodeSound(*sound); }, true},
        {"a video's time tables", [movie] { movie->seconds(); }, false},
    };
    for (const auto& [what, decode, isAside] : decodes) {
        SCOPED_TRACE(what);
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
