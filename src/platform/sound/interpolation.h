#pragma once

#include "platform/sound/AudioOutput.h"

#include <span>
#include <vector>

namespace platform {

/// The sound at `t`, from 0 to 1, between the samples `b` and `c`. It follows a Catmull-Rom curve through their
/// neighbours: straight lines would make low-rate speech hiss.
inline float interpolated(float a, float b, float c, float d, float t) {
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

/// Brings stereo sound of another rate to the output's, piece by piece without a joint. SDL's own stream clicks at
/// every joint.
class RateChange {
public:
    void setRate(long rate) { step_ = static_cast<double>(rate) / kOutputSampleRate; }

    /// Left and right in turn.
    void add(std::span<const float> samples) { decoded_.insert(decoded_.end(), samples.begin(), samples.end()); }

    /// Uses up what was added but for the neighbours that the next samples need.
    std::vector<float> take() {
        constexpr std::size_t kNeighbours = 4;
        std::vector<float> output;
        auto first = static_cast<std::size_t>(cursor_);
        while ((first + kNeighbours) * kOutputChannels <= decoded_.size()) {
            const auto between = static_cast<float>(cursor_ - static_cast<double>(first));
            for (int channel = 0; channel < kOutputChannels; ++channel) {
                const auto at = [&](std::size_t i) { return decoded_[(first + i) * kOutputChannels + channel]; };
                output.push_back(interpolated(at(0), at(1), at(2), at(3), between));
            }
            cursor_ += step_;
            first = static_cast<std::size_t>(cursor_);
        }
        decoded_.erase(decoded_.begin(), decoded_.begin() + static_cast<std::ptrdiff_t>(first * kOutputChannels));
        cursor_ -= static_cast<double>(first);
        return output;
    }

private:
    double step_ = 1;
    std::vector<float> decoded_; ///< At the source's rate.
    double cursor_ = 0;          ///< In pairs: the first neighbour of the next output.
};

} // namespace platform
