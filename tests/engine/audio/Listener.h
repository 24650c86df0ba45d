#pragma once

#include "platform/Services.h"
#include "support/Playtest.h"

#include <cmath>

namespace lessons {

/// A sound card that plays at the pace of the engine's frames, and remembers its left channel.
class Listener final : public platform::AudioOutput {
public:
    static Playtest::Options pluggedIn(const std::shared_ptr<Listener>& listener) {
        return {.adjustServices = [listener](platform::Services& services) { services.audio = listener; }};
    }

    bool audible() const override { return true; }
    int queuedFrames() const override { return static_cast<int>(heard_.size() - std::min(heard_.size(), played())); }
    void discardQueued() override { heard_.resize(played()); }
    void queue(std::span<const float> samples) override {
        heard_.resize(std::max(heard_.size(), played()));
        for (std::size_t i = 0; i < samples.size(); i += platform::kOutputChannels) {
            heard_.push_back(samples[i]);
        }
    }

    /// The loudest sample between two moments of the run.
    float peak(float from, float to) const {
        float peak = 0;
        for (std::size_t i = indexOf(from); i < std::min(indexOf(to), heard_.size()); ++i) {
            peak = std::max(peak, std::abs(heard_[i]));
        }
        return peak;
    }

    /// The largest jump from one sample to the next, the silence at either end included.
    float sharpestStep() const {
        float sharpest = heard_.empty() ? 0 : std::abs(heard_.back());
        for (std::size_t i = 0; i < heard_.size(); ++i) {
            sharpest = std::max(sharpest, std::abs(heard_[i] - (i > 0 ? heard_[i - 1] : 0)));
        }
        return sharpest;
    }

private:
    static std::size_t indexOf(float seconds) { return std::lround(seconds * platform::kOutputSampleRate); }
    static std::size_t played() { return indexOf(gameClock().realSeconds()); }

    std::vector<float> heard_;
};

} // namespace lessons
