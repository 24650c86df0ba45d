#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

struct SoundInfo {
    int sampleRate = 0;
    int channels = 0;       ///< 1 or 2.
    std::size_t frames = 0; ///< Samples in each channel.

    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

/// A decoded sound, at the rate of its file.
struct Sound {
    SoundInfo info;
    std::vector<float> samples; ///< The channels in turn, from -1 to 1.
};

/// Longer sounds are refused before they are decoded: ten minutes of stereo at 48 kHz.
inline constexpr std::size_t kMaxSoundSamples = std::size_t{10} * 60 * 48000 * 2;

/// Finds the length of an MP3, Ogg or WAV file without decoding it. Throws `Error` for anything else, for more than two
/// channels and for a sound beyond the limit.
SoundInfo probeSound(std::string_view file);

/// Throws `Error` as `probeSound` does. A file that is cut short gives the samples that it has.
Sound decodeSound(std::string_view file);

} // namespace platform
