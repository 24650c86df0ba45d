/*
 * Holds one channel of samples at a fixed rate and does the editing on them: decoding, mixing,
 * measuring, trimming and encoding. Times in seconds become sample counts through samplesIn(),
 * which treats negative times as 0. Samples may exceed the range from -1 to 1 while sounds are
 * mixed, and encode() clamps them in a copy.
 */
#include "pack/media/sound/Audio.h"

#include "platform/sound/Sound.h"
#include "platform/sound/SoundEncoder.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr double kFadeSeconds = 0.01;
constexpr double kTrimMarginSeconds = 0.06;
constexpr float kSilenceBelowPeak = 0.015F;

/// The frame's channels, averaged; silence outside the sound.
float frameOf(const platform::Sound& sound, ptrdiff_t frame) {
    const ptrdiff_t first = frame * sound.info.channels;
    const ptrdiff_t last = first + sound.info.channels - 1;
    // With one channel, first and last are the same sample and the average gives it back.
    return first < 0 || last >= std::ssize(sound.samples) ? 0 : (sound.samples[first] + sound.samples[last]) / 2;
}

/// Catmull-Rom interpolation between frames.
float sampleAt(const platform::Sound& sound, double position) {
    const auto frame = static_cast<ptrdiff_t>(position);
    const auto t = static_cast<float>(position - std::floor(position));
    const float a = frameOf(sound, frame - 1);
    const float b = frameOf(sound, frame);
    const float c = frameOf(sound, frame + 1);
    const float d = frameOf(sound, frame + 2);
    // Gives b at t = 0 and nears c as t nears 1. The curve can overshoot: 0, 1, 1, 0 gives 1.125
    // halfway.
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

} // namespace

size_t Audio::samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

Audio Audio::decode(std::string_view file) {
    const platform::Sound sound = platform::decodeSound(file);
    Audio audio{std::vector<float>(samplesIn(sound.info.seconds()))};
    for (size_t i = 0; i < audio.samples.size(); ++i) {
        // Steps through the source at the ratio of the rates: from 48000 Hz, sample 100 is read at
        // frame 200.
        audio.samples[i] = sampleAt(sound, static_cast<double>(i) * sound.info.sampleRate / kRate);
    }
    return audio;
}

platform::Bytes Audio::encode(std::string_view format) const {
    using enum platform::SoundFormat;
    // Short sounds are filled up with silence to 240 samples, so even an empty one gives the
    // encoder something.
    std::vector<float> limited(std::max(samples.size(), samplesIn(kFadeSeconds)));
    std::ranges::transform(samples, limited.begin(), [](float sample) { return std::clamp(sample, -1.F, 1.F); });
    return platform::encodeSound(limited, kRate, format == "mp3" ? Mp3 : format == "wav" ? Wav : Ogg);
}

float Audio::peak() const {
    float highest = 0;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

float Audio::loudness(double start, double length) const {
    double energy = 0;
    for (size_t i = samplesIn(start); i < std::min(samplesIn(start + length), samples.size()); ++i) {
        energy += samples[i] * samples[i];
    }
    // Divides by the length asked for, so a part beyond the end counts as silence: a steady 0.5
    // over half the stretch gives about 0.35.
    return length > 0 ? static_cast<float>(std::sqrt(energy / (length * kRate))) : 0;
}

void Audio::amplify(float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

void Audio::mix(const Audio& other, double start, float gain) {
    const size_t offset = samplesIn(start);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) {
        samples[offset + i] += other.samples[i] * gain;
    }
}

void Audio::setLength(double length) {
    samples.resize(samplesIn(length));
    // Applies whenever the length is set, even to an unchanged one, and brings the last sample to
    // 0. An empty sound has a fade of 0 and skips the loop, and with it the division.
    const size_t fade = std::min(samples.size(), samplesIn(kFadeSeconds));
    for (size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Audio::trim() {
    // The peak is taken before anything is cut. The comparison is strict, so in total silence
    // nothing is audible and what remains is the margin of 1440 samples.
    const auto audible = [floor = peak() * kSilenceBelowPeak](float sample) { return std::abs(sample) > floor; };
    const auto margin = static_cast<ptrdiff_t>(samplesIn(kTrimMarginSeconds));
    const ptrdiff_t leading = std::find_if(samples.begin(), samples.end(), audible) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + std::max<ptrdiff_t>(0, leading - margin));
    const ptrdiff_t sounding = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible);
    // The margin may reach past the old end, where setLength() adds silence.
    setLength(static_cast<double>(sounding + margin) / kRate);
}

} // namespace pack
