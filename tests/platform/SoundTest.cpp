/*
 * Makes short audio files with the ffmpeg command line tool, then compares what probing and
 * decoding say of them: length, sample count, loudness and the memory used. Input that cannot be
 * played must end in an Error. The output test needs no sound card, because SDL takes its audio
 * driver from an environment variable that the test sets before it opens the output.
 */
#include "platform/sound/Sound.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/sound/AudioOutput.h"
#include "support/Peak.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace platform {
namespace {

/// Half a second of a tone at an eighth of full scale.
Bytes tone(const std::string& format, int channels) {
    const TemporaryFolder folder;
    const std::string command = "ffmpeg -v error -nostdin -f lavfi -i sine=duration=0.5:sample_rate=22050 -ac " +
                                std::to_string(channels) + " '" + folder.path() + "/tone." + format + "'";
    // Not an ASSERT, since GoogleTest allows those only in functions that return void. If ffmpeg
    // fails, the test is marked as failed and goes on with empty bytes.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return openFolder(folder.path())->read("tone." + format).value_or("");
}

TEST(Sound, ProbesAndDecodesEachFormat) {
    for (const auto& [format, channels] : {std::pair{"wav", 1}, {"ogg", 2}, {"mp3", 1}}) {
        SCOPED_TRACE(format);
        const Bytes file = tone(format, channels);
        const Sound sound = decodeSound(file);
        EXPECT_NEAR(probeSound(file).seconds(), 0.5, 0.02);
        EXPECT_NEAR(sound.info.seconds(), 0.5, 0.02);
        // A frame holds one sample for each channel, so the stereo file must give two samples per
        // frame.
        EXPECT_EQ(sound.samples.size(), sound.info.frames * channels);
        EXPECT_NEAR(std::ranges::max(sound.samples), 0.11, 0.03);
    }
}

TEST(Sound, ACutMp3LastsAndTakesMemoryAsFarAsItDecodes) {
    const TemporaryFolder folder;
    // Ten minutes of stereo at 48 kHz: a header that claims 220 MiB of samples.
    const std::string command =
        "ffmpeg -v error -nostdin -f lavfi -i sine=duration=600:sample_rate=48000 -ac 2 -b:a 32k '" + folder.path() +
        "/long.mp3'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // At 32 kbit/s, 20,000 bytes hold 20,000 * 8 / 32,000 = 5 seconds of the ten minutes.
    const Bytes cut = openFolder(folder.path())->read("long.mp3").value().substr(0, 20'000);

    // Watched only from here, so that making and reading the whole file does not count.
    const support::PeakWatch peak;
    const Sound sound = decodeSound(cut);
    EXPECT_LT(peak.riseMiB(), 16) << "memory follows what decodes";
    EXPECT_NEAR(sound.info.seconds(), 20'000 * 8 / 32'000.0, 0.2);
    EXPECT_NEAR(probeSound(cut).seconds(), sound.info.seconds(), 0.1) << "its length is what decodes";
}

TEST(Sound, RefusesWhatItCannotPlay) {
    for (const Bytes& file : {Bytes(), Bytes("<html>Not found</html>"), tone("wav", 6)}) {
        EXPECT_THROW(decodeSound(file), Error);
    }
}

TEST(AudioOutput, QueuesOnADeviceAndSurvivesHavingNone) {
    const std::vector<float> tenSeconds(std::size_t{10} * kOutputSampleRate * kOutputChannels);
    for (const auto& [driver, present] : {std::pair{"dummy", true}, {"absent", false}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const auto output = openAudioOutput();
        output->queue(tenSeconds);
        EXPECT_EQ(output->audible(), present);
        // The dummy device may already have taken some of the ten seconds, hence two seconds of
        // leeway.
        EXPECT_NEAR(output->queuedFrames(), present ? 10 * kOutputSampleRate : 0, 2 * kOutputSampleRate);
        output->discardQueued();
        EXPECT_EQ(output->queuedFrames(), 0);
    }
    // The variable belongs to the whole process, and later tests would otherwise still ask for the
    // absent driver.
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace platform
