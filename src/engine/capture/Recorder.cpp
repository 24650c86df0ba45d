/*
 * Gathers microphone samples on each frame and keeps no more than the clip's length, until `stop`
 * makes them a sound.
 */
#include "engine/capture/Recorder.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(Recorder, "Recorder");

void Recorder::start(const std::string& device, float seconds, int sampleRate) {
    samples_.clear();
    sampleRate_ = sampleRate;
    length_ = static_cast<std::size_t>(std::max(seconds * static_cast<float>(sampleRate), 0.0F));
    line_.emplace(device, sampleRate);
}

Sound Recorder::stop() {
    // Fetches what came since the last frame before the line closes.
    collect();
    line_.reset();
    // Pads a short recording with zeros at its end.
    samples_.resize(length_);
    return Sound::fromSamples("recording", std::exchange(samples_, {}), sampleRate_);
}

void Recorder::collect() {
    if (!line_) {
        return;
    }
    const std::vector<float> fresh = line_->take();
    samples_.insert(samples_.end(), fresh.begin(), fresh.end());
    // With a length of 8000 and 8100 gathered, the oldest 100 go.
    if (samples_.size() > length_) {
        samples_.erase(samples_.begin(), samples_.end() - static_cast<std::ptrdiff_t>(length_));
    }
}

} // namespace engine
