/*
 * Encodes pure tones as MP3, decodes them again and checks length, loudness and smoothness at the
 * output rate; a file without sound must be refused.
 */
#include "platform/media/Mp3Decoder.h"
#include "platform/Error.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/SoundEncoder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

constexpr double kRadiansPerSecond = 6000;

std::vector<float> leftChannelOf(const Bytes& file) {
    const auto decoder = openMp3({.read = [&file](std::uint64_t offset, std::span<char> into) {
        return file.copy(into.data(), into.size(), offset);
    }});
    std::vector<float> left;
    while (const auto chunk = decoder->next(0)) {
        // Samples of the channels alternate, so steps of kOutputChannels pick the first of each
        // group.
        for (std::size_t i = 0; i < chunk->samples.size(); i += kOutputChannels) {
            left.push_back(chunk->samples[i]);
        }
    }
    return left;
}

TEST(Mp3Decoder, AToneOfAnyRateKeepsItsLengthAndHasNoClicks) {
    for (const int rate : {16000, 22050, 44100, 48000}) {
        std::vector<float> tone(std::size_t{2} * rate);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] = static_cast<float>(std::sin(kRadiansPerSecond * static_cast<double>(i) / rate) / 2);
        }

        const std::vector<float> heard = leftChannelOf(encodeSound(tone, rate, SoundFormat::Mp3));

        ASSERT_NEAR(heard.size(), 2 * kOutputSampleRate, 50) << rate;
        // Each sample of a pure tone follows from the two before it.
        const double factor = 2 * std::cos(kRadiansPerSecond / kOutputSampleRate);
        double worst = 0;
        // The ends are left out because the tone starts and stops there, where the rule for a pure
        // tone does not hold.
        for (std::size_t i = 4000; i < heard.size() - 4000; ++i) {
            // For steps of angle d, sin(a + d) = 2 cos(d) sin(a) - sin(a - d), so a click or a
            // seam between chunks shows as a remainder.
            worst = std::max(worst, std::abs(factor * heard[i - 1] - heard[i - 2] - heard[i]));
        }
        EXPECT_LT(worst, 0.005) << rate;
        EXPECT_NEAR(std::ranges::max(heard), 0.5, 0.1) << rate;
    }
}

TEST(Mp3Decoder, RefusesAFileWithNoSoundInIt) {
    EXPECT_THROW(leftChannelOf("ID3 and then nothing"), Error);
}

} // namespace
} // namespace platform
