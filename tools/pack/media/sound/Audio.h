#pragma once

#include "platform/Bytes.h"

#include <string_view>
#include <vector>

namespace pack {

/// One channel of sound at `kRate`.
struct Audio {
    static constexpr int kRate = 24000;

    static size_t samplesIn(double seconds);
    static Audio decode(std::string_view file);
    /// `format` is ogg, mp3 or wav.
    platform::Bytes encode(std::string_view format) const;

    double seconds() const { return static_cast<double>(samples.size()) / kRate; }
    float peak() const;
    /// The root mean square of a stretch.
    float loudness(double start, double length) const;

    void amplify(float gain);
    /// Adds another sound from `start` on, growing to hold it.
    void mix(const Audio& other, double start, float gain = 1);
    /// Pads with silence, or cuts and fades out.
    void setLength(double length);
    /// Drops the silence at both ends.
    void trim();

    std::vector<float> samples;
};

} // namespace pack
