/*
 * Follows a clip by two separate positions. `advance` counts ticks in `played_`, whether or not
 * there are samples yet, and decides when the clip ends or loops. `read` moves `cursor_` through
 * the decoded samples at the output's rate. Neither corrects the other, so a clip that is decoded
 * late is heard late but still ends on time.
 */
#include "engine/audio/ClipVoice.h"

#include "engine/assets/SoundData.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/interpolation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A clip that does not end in silence is faded out over this long.
constexpr double kTailSeconds = 0.003;

// Offsets past either end repeat the first or last frame. There must be at least one frame, or the
// clamp's range is inverted; `read` returns earlier for an empty clip.
float sampleAt(const platform::Sound& sound, double frame, int channel) {
    const auto whole = static_cast<std::ptrdiff_t>(frame);
    const auto last = static_cast<std::ptrdiff_t>(sound.info.frames) - 1;
    const auto at = [&](int offset) {
        return sound.samples[std::clamp<std::ptrdiff_t>(whole + offset, 0, last) * sound.info.channels + channel];
    };
    return platform::interpolated(at(-1), at(0), at(1), at(2), static_cast<float>(frame - static_cast<double>(whole)));
}

} // namespace

ClipVoice::ClipVoice(AudioChannel& channel, Sound clip, float volumeScale, bool mayLoop)
    : channel_(channel), clip_(std::move(clip)), volumeScale_(volumeScale), mayLoop_(mayLoop) {
    findLength();
}

void ClipVoice::findLength() {
    if (const std::optional<double> seconds = clip_.data()->knownSeconds()) {
        // At least one tick, so that the modulo in `advance` never divides by zero.
        length_ = std::max<Ticks>(toTicks(static_cast<float>(*seconds)), 1);
    }
}

bool ClipVoice::hasBarelyBegun() const {
    // Under a quarter of a known length: of 200 ticks, 49 count as barely begun and 50 do not.
    return length_ ? played_ * 4 < *length_ : secondsPlayed() < kBarelyBegunSeconds;
}

bool ClipVoice::loops() const {
    // The channel's `loop` is read anew on each call, so clearing it lets the current pass finish
    // and then end.
    return mayLoop_ && state != State::Ended && channel_ && channel_->loop;
}

void ClipVoice::advance() {
    played_ += kTicksPerFrame;
    // A clip whose length is still being found plays on meanwhile, and ends when it would have ended had it been known.
    if (!length_) {
        findLength();
    }
    if (!length_ || played_ < *length_) {
        return;
    }
    if (loops()) {
        // Keeps the overshoot: 205 ticks of 200 go on from 5.
        played_ %= *length_;
    } else {
        state = State::Ended;
    }
}

float ClipVoice::loudness() const {
    return channel_ && !channel_->muted ? channel_->volume * volumeScale_ : 0;
}

bool ClipVoice::read(std::span<float> samples) {
    const platform::Sound* sound = clip_.data()->samples();
    // `cursor_` stays put meanwhile, so the clip is heard from its first sample once decoded.
    if (sound == nullptr) {
        return true;
    }
    const auto frames = static_cast<double>(sound->info.frames);
    const double step = static_cast<double>(sound->info.sampleRate) / platform::kOutputSampleRate;
    const double tail = kTailSeconds * sound->info.sampleRate;
    const bool looping = loops() && frames > 0;

    for (std::size_t i = 0; i < samples.size(); i += platform::kOutputChannels, cursor_ += step) {
        if (cursor_ >= frames) {
            if (!looping) {
                return state == State::Playing;
            }
            cursor_ = std::fmod(cursor_, frames);
        }
        // At 48000 Hz the tail is 144 frames, so 72 frames before the end the factor is 0.5. A
        // looping clip is not faded, as its end runs on into its start.
        const float fade = looping ? 1 : static_cast<float>(std::min((frames - cursor_) / tail, 1.0));
        samples[i] = sampleAt(*sound, cursor_, 0) * fade;
        samples[i + 1] = sound->info.channels == 1 ? samples[i] : sampleAt(*sound, cursor_, 1) * fade;
    }
    return true;
}

} // namespace engine
