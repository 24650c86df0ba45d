#include "platform/sound/Sound.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/sound/AudioOutput.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace platform {
namespace {

/// Half a second of a tone at an eighth of full scale.
Bytes tone(const std::string& format, int channels) {
    const TemporaryFolder folder;
    const std::string command = "ffmpeg -v error -nostdin -f lavfi -i sine=duration=0.5:sample_rate=22050 -ac " +
                                std::to_string(channels) + " '" + folder.path() + "/tone." + format + "'";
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
        EXPECT_EQ(sound.samples.size(), sound.info.frames * channels);
        EXPECT_NEAR(std::ranges::max(sound.samples), 0.11, 0.03);
    }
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
        EXPECT_NEAR(output->queuedFrames(), present ? 10 * kOutputSampleRate : 0, 2 * kOutputSampleRate);
        output->discardQueued();
        EXPECT_EQ(output->queuedFrames(), 0);
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace platform
