/*
 * Synthesizes notes, pitch sweeps and filtered noise as Audio. Each sound is a function of time
 * that render() calls once per sample, in order. Sweeps and noise rely on that order, because they
 * carry a phase or filter state from one sample to the next. Notes compute each sample from its
 * time alone.
 */
#include "pack/media/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 10800 Hz, kept below half the sample rate, above which a tone would fold back as a false lower
// one.
constexpr double kHighestHertz = 0.45 * Audio::kRate;
constexpr double kVibratoHertz = 5.5;
constexpr double kNoiseWidth = 1.0;

struct Partial {
    double ratio; ///< To the note's pitch.
    double level;
    double decay; ///< Seconds in which it falls to about a third.
};

struct Instrument {
    std::vector<Partial> partials;
    double attack;      ///< Seconds.
    double release;     ///< Seconds that it sounds on after the note's end.
    double vibrato = 0; ///< As a share of the pitch.
};

// The names are repeated in the message of playNote(), which has to follow any change here.
const std::map<std::string, Instrument> kInstruments = {
    {"marimba", {{{1, 1, 0.22}, {4, 0.3, 0.05}, {9.9, 0.08, 0.015}}, 0.002, 0.35}},
    {"bell", {{{1, 1, 0.5}, {2, 0.25, 0.3}, {2.76, 0.18, 0.15}, {5.4, 0.08, 0.06}}, 0.002, 0.7}},
    {"pluck", {{{1, 1, 0.35}, {2, 0.55, 0.2}, {3, 0.3, 0.12}, {4, 0.18, 0.08}, {5, 0.1, 0.05}}, 0.003, 0.12}},
    {"bass", {{{1, 1, 0.5}, {2, 0.5, 0.3}, {3, 0.2, 0.15}}, 0.008, 0.06}},
    {"flute", {{{1, 0.8, 3}, {2, 0.2, 2}, {3, 0.06, 1}}, 0.04, 0.08, 0.005}},
    {"horn", {{{1, 0.7, 2}, {2, 0.45, 1.5}, {3, 0.3, 1}, {4, 0.16, 0.7}, {5, 0.08, 0.5}}, 0.025, 0.07, 0.003}},
    {"wood", {{{1, 1, 0.02}, {2.4, 0.5, 0.01}}, 0.001, 0.04}},
};

template <class Sample>
Audio render(double seconds, Sample sample) {
    Audio audio{std::vector<float>(Audio::samplesIn(seconds))};
    for (size_t i = 0; i < audio.samples.size(); ++i) {
        audio.samples[i] = static_cast<float>(sample(static_cast<double>(i) / Audio::kRate));
    }
    return audio;
}

double hertzAt(Glide glide, double progress) {
    // Glides by equal ratios, as pitch is heard: halfway from 200 to 800 Hz is 400. Both ends must
    // be above 0.
    return glide.fromHertz * std::pow(glide.toHertz / glide.fromHertz, progress);
}

double levelAt(Envelope envelope, double time) {
    // Rises in a straight line, then falls as a square: with an attack of 0.1 in 1.1 seconds, the
    // level at 0.6 is 0.25. An attack of 0 goes straight to the fall and is not divided by.
    return time < envelope.attack ? time / envelope.attack
                                  : std::pow((envelope.seconds - time) / (envelope.seconds - envelope.attack), 2);
}

} // namespace

Audio playNote(const Value& instrumentName, double hertz, double seconds) {
    const auto found = kInstruments.find(instrumentName.text());
    if (found == kInstruments.end()) {
        instrumentName.failExpecting("marimba, bell, pluck, bass, flute, horn or wood");
    }
    const Instrument& instrument = found->second;
    return render(seconds + instrument.release, [&](double time) {
        // The vibrato is added to the phase as the integral of the pitch change, so the pitch
        // swings by the given share: 0.005 at 440 Hz is 2.2 Hz either way.
        const double phase =
            hertz * (kTurn * time + instrument.vibrato * std::sin(kTurn * kVibratoHertz * time) / kVibratoHertz);
        double sum = 0;
        for (const Partial& partial : instrument.partials) {
            // Leaves out partials that are too high: the marimba's 9.9 at 1200 Hz would be 11880
            // Hz.
            if (partial.ratio * hertz < kHighestHertz) {
                sum += partial.level * std::exp(-time / partial.decay) * std::sin(phase * partial.ratio);
            }
        }
        // The last term is above 1 until the note ends, then falls to 0 over the release. A bell
        // is at half level 0.35 seconds after the end.
        return sum * std::min({1.0, time / instrument.attack, 1 - (time - seconds) / instrument.release});
    });
}

Audio playSweep(Glide glide, Envelope envelope) {
    double phase = 0;
    return render(envelope.seconds, [&](double time) {
        // Adds up the phase step by step, because multiplying a changing pitch by the time would
        // give a wrong pitch.
        phase += kTurn * hertzAt(glide, time / envelope.seconds) / Audio::kRate;
        return std::sin(phase) * levelAt(envelope, time);
    });
}

// White noise through a state-variable band-pass filter.
Audio playNoise(Glide band, Envelope envelope, unsigned seed) {
    // The same seed gives the same noise each time.
    std::mt19937 random(seed);
    double bandState = 0;
    double lowState = 0;
    Audio audio = render(envelope.seconds, [&](double time) {
        const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        // The limit keeps the tangent below from growing without bound near half the sample rate.
        const double hertz = std::min(hertzAt(band, time / envelope.seconds), kHighestHertz);
        const double gain = std::tan(std::numbers::pi * hertz / Audio::kRate);
        const double passed = (bandState + gain * (white - lowState)) / (1 + gain * (gain + kNoiseWidth));
        // Both states must be updated after passed is computed, as the next sample builds on them.
        bandState = 2 * passed - bandState;
        lowState += 2 * gain * passed;
        return passed * levelAt(envelope, time);
    });
    // The filter's output level depends on the band, so the peak is brought to 1. Silence keeps
    // its level, which avoids dividing by 0.
    audio.amplify(audio.peak() > 0 ? 1 / audio.peak() : 1);
    return audio;
}

} // namespace pack
