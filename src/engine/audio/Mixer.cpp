/*
 * Each frame moves the playing voices on in time, tops up the output queue to the current lead and
 * then lets go of finished voices. Voices are mixed into one shared buffer under their own gains,
 * and the sum is limited before it is queued. Removal comes last because it depends on the gain
 * and drained flag that mixing updates.
 */
#include "engine/audio/Mixer.h"

#include "engine/World.h"
#include "engine/audio/AudioChannel.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using platform::kOutputChannels;
using platform::kOutputSampleRate;

constexpr int framesIn(int milliseconds) {
    return kOutputSampleRate * milliseconds / 1000;
}

/// The lead starts short, so that a tap is heard at once, and grows on a machine that lets the queue run dry.
constexpr int kShortestLead = framesIn(60);
constexpr int kLongestLead = framesIn(180);
constexpr int kLeadStep = framesIn(20);
constexpr int kFadeFrames = framesIn(5);
constexpr float kGainStep = 1.0F / kFadeFrames;
constexpr float kLimiterKnee = 0.8F;

/// Leaves ordinary levels alone and bends louder ones towards full scale.
float limited(float sample) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess <= 0) {
        return sample;
    }
    constexpr float kRoom = 1 - kLimiterKnee;
    // A sample of 1.0 has an excess of 0.2 and comes out near 0.952. NaN fails the comparison
    // above and becomes silence here.
    return std::isnan(sample) ? 0 : std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sample);
}

float asGain(float loudness) {
    return loudness > 0 ? std::min(loudness, 1.0F) : 0;
}

} // namespace

Mixer::Mixer() : output_(*World::current().services().audio), leadFrames_(kShortestLead) {}

void Mixer::add(std::shared_ptr<Voice> voice) {
    voices_.push_back(std::move(voice));
}

bool Mixer::isAudible() const {
    return output_.audible();
}

double Mixer::latencySeconds() const {
    return static_cast<double>(output_.queuedFrames()) / kOutputSampleRate;
}

void Mixer::endFrame() {
    if (voices_.empty()) {
        // With no voices the queue runs dry by itself, which must not lengthen the lead later.
        wasSounding_ = false;
        return;
    }
    for (const auto& voice : voices_) {
        if (!paused && voice->state == Voice::State::Playing) {
            voice->advance();
        }
    }
    const bool audible = isAudible();
    if (audible) {
        fillQueue();
    }
    std::erase_if(voices_, [audible](const auto& voice) {
        switch (voice->state) {
        case Voice::State::Playing:
            return false;
        case Voice::State::Paused:
            // Kept through its fade-out, and after that for as long as someone else shares it.
            return voice->gain_ == 0 && voice.use_count() == 1;
        case Voice::State::Ended:
            // Without audible output nothing is read, so `drained_` would stay false and hold the
            // voice here.
            return !audible || voice->drained_;
        case Voice::State::Stopped:
            break;
        }
        return !audible || voice->gain_ == 0;
    });
}

void Mixer::fillQueue() {
    const int queued = output_.queuedFrames();
    // Running dry after a fill that sounded means the lead was too short. Six steps take it from
    // 60 to 180 ms.
    if (queued == 0 && wasSounding_) {
        leadFrames_ = std::min(leadFrames_ + kLeadStep, kLongestLead);
    }
    const int wanted = leadFrames_ - queued;
    // A mix is thus at least one fade long, so the ramps in `mixIn` can finish and a fading
    // voice's shorter buffer fits.
    if (wanted < kFadeFrames) {
        return;
    }
    mix_.assign(static_cast<std::size_t>(wanted) * kOutputChannels, 0);
    wasSounding_ = false;
    for (const auto& voice : voices_) {
        wasSounding_ |= mixIn(*voice);
    }
    if (wasSounding_) {
        std::ranges::transform(mix_, mix_.begin(), limited);
        output_.queue(mix_);
    }
}

bool Mixer::mixIn(Voice& voice) {
    const bool runs = !paused && (voice.state == Voice::State::Playing || voice.state == Voice::State::Ended);
    if (voice.drained_ || (!runs && voice.gain_ == 0)) {
        voice.gain_ = 0;
        return false;
    }
    // A voice that is pausing or stopping still gives one fade's worth of samples to fade out
    // over.
    scratch_.assign(runs ? mix_.size() : std::size_t{kFadeFrames} * kOutputChannels, 0);
    voice.drained_ = !voice.read(scratch_);

    const float target = runs ? asGain(voice.loudness()) * asGain(volume) : 0;
    float gain = voice.gain_;
    for (std::size_t i = 0; i < scratch_.size(); i += kOutputChannels) {
        gain += std::clamp(target - gain, -kGainStep, kGainStep);
        mix_[i] += scratch_[i] * gain;
        mix_[i + 1] += scratch_[i + 1] * gain;
    }
    // The ramp has arrived by now but for rounding. The exact value matters, as a gain of 0 is
    // tested for elsewhere.
    voice.gain_ = target;
    return true;
}

namespace sound {

void setPaused(bool paused) {
    mixer().paused = paused;
}

bool isPaused() {
    return mixer().paused;
}

void setVolume(float volume) {
    mixer().volume = asGain(volume);
}

float volume() {
    return mixer().volume;
}

} // namespace sound

} // namespace engine
