/*
 * Checks microphones, cameras and speech recognition without real devices: a raw file plays the
 * microphone, hand-written bytes and /dev/null stand for the camera, and zeroes for the voice.
 * Microphone and camera deliver in their own time, so their tests poll take through comesTrue,
 * while the speech test waits until the recogniser is idle.
 */
#include "platform/Files.h"
#include "platform/capture/Cameras.h"
#include "platform/capture/Microphones.h"
#include "platform/capture/Speech.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Tries at once, then every 10 ms, and gives up after 1000 tries, about ten seconds. The condition
// may run many times, so it has to keep what earlier calls took.
bool comesTrue(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 1000; ++tries, std::this_thread::sleep_for(10ms)) {
        if (condition()) {
            return true;
        }
    }
    return false;
}

TEST(Microphones, GiveWhatTheSoundSystemRecords) {
    const TemporaryFolder folder;
    const std::vector<float> tone(4096, 0.25F);
    openFolder(folder.path())
        ->write("in.raw", {reinterpret_cast<const char*>(tone.data()), tone.size() * sizeof(float)});
    // Set before the microphones are opened, as SDL picks its driver when its audio starts.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", (folder.path() + "/in.raw").c_str(), 1);

    const auto microphones = openMicrophones();
    const std::vector<std::string> devices = microphones->devices();
    ASSERT_THAT(devices, testing::Not(testing::IsEmpty()));
    const auto microphone = microphones->open(devices[0], 44100);
    std::ptrdiff_t heard = 0;
    // Adds up the samples over several takes. Only exact 0.25 counts, so silence around the tone
    // does no harm, but a repeated sample would overshoot 4096 and fail.
    EXPECT_TRUE(
        comesTrue([&] { return (heard += std::ranges::count(microphone->take(), 0.25F)) == std::ssize(tone); }));
    unsetenv("SDL_AUDIODRIVER");
}

TEST(Cameras, YuyvBecomesColoursAndAShortFrameIsRefused) {
    // Two rows of 6 bytes: 4 for two pixels, as Y U Y V, and 2 of padding. The pixels of a pair
    // share U and V.
    const std::vector<std::uint8_t> rows{16, 128, 235, 128, 0, 0, 81, 90, 81, 240, 0, 0};
    const Rgba red{255, 0, 0, 255};
    EXPECT_THAT(fromYuyv(rows, {2, 2}, 6).pixels,
                testing::ElementsAre(Rgba{0, 0, 0, 255}, Rgba{255, 255, 255, 255}, red, red));
    // Three rows of 6 bytes need more than the 12 given.
    EXPECT_THAT(fromYuyv(rows, {2, 3}, 6).pixels, testing::IsEmpty());
}

TEST(Cameras, ADeviceThatIsNoCameraEndsOnAnEmptyPicture) {
    const auto feed = openCameras()->open("/dev/null", {640, 480});
    std::optional<Picture> last;
    // No value means that nothing has come yet; an empty picture is a value, and ends the wait.
    ASSERT_TRUE(comesTrue([&] { return (last = feed->take()).has_value(); }));
    EXPECT_THAT(last->pixels, testing::IsEmpty());
}

TEST(Speech, SilenceGivesNoWordsAndANewRecordingDropsTheOldOnesResult) {
    const auto speech = openSpeech();
    EXPECT_FALSE(speech->knows("vi-VN"));
    ASSERT_TRUE(speech->knows("en-US"));
    const auto recogniser = speech->open("en-US");
    for (const char* expected : {"cat", "zzyzxq!", "", "cat"}) {
        recogniser->begin(expected);
        recogniser->hear(std::vector<float>(kSpeechSampleRate + 7));
        recogniser->end();
        // Lets each recording finish, so that its result exists before the next begin drops it.
        // Four recordings thus leave one result.
        recogniser->waitUntilIdle();
    }
    EXPECT_THAT(recogniser->takeResults(), testing::ElementsAre(testing::FieldsAre("", true)));
}

} // namespace
} // namespace platform
