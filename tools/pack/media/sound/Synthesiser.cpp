/*
 * Builds an effect or a tune by mixing its parts into one buffer, then settles the length and
 * scales the result. `addPart` places each repeat of a part in time, and `playOnce` has it played
 * as notes, a sweep or noise. One random generator, which starts in the same state on each call,
 * runs through the parts in order. A recipe therefore draws the same numbers each time, but a new
 * part or repeat shifts the draws of those after it.
 */
#include "pack/media/sound/Synthesiser.h"

#include "pack/data/Text.h"
#include "pack/media/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace pack {
namespace {

constexpr double kDefaultLevel = 0.6;
constexpr double kDefaultStep = 0.1;
constexpr double kDefaultAttack = 0.003;

/// "A4" is 440 Hz; a letter may be followed by "#" or "b".
double hertzOf(const std::string& note, const Value& notes) {
    // A letter's place in the string is its distance from C in semitones, with spaces for the
    // black keys: E is 4, F is 5.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kSemitonesToA4 = 4 * 12 + 9;
    const size_t degree = note.empty() ? kScale.npos : kScale.find(note[0]);
    const int accidental = note.size() != 3 ? 0 : (note[1] == '#') - (note[1] == 'b');
    if (degree == kScale.npos || note.size() != (accidental ? 3 : 2) || note.back() < '0' || note.back() > '9') {
        notes.fail("'" + note + "' is not a note such as C5, F#4 or Bb3");
    }
    // Bb3 gives 3 * 12 + 11 - 1 = 46, which is 11 below A4 at 57, so about 233 Hz.
    const int semitones = (note.back() - '0') * 12 + static_cast<int>(degree) + accidental;
    return 440 * std::exp2((semitones - kSemitonesToA4) / 12.0);
}

Texts stepsOf(const Value& notes) {
    Texts steps = split(replaceAll(notes.text(), "\n", " "), " ");
    // Bar lines are dropped before steps are counted, so they take no time.
    std::erase_if(steps, [](const std::string& step) { return step.empty() || step == "|"; });
    return steps;
}

Audio playNotes(const Value& part, double step) {
    const Texts steps = stepsOf(part["notes"]);
    Audio audio;
    for (auto at = steps.begin(); at != steps.end(); ++at) {
        if (*at == "." || *at == "-") {
            continue;
        }
        // Counts the note's own step and each "-" after it. In "C5 - - E5" with a step of 0.1, C5
        // is held for 0.3 seconds and E5 starts at 0.3.
        const auto held = std::find_if(at + 1, steps.end(), [](const std::string& next) { return next != "-"; }) - at;
        for (const std::string& note : split(*at, "+")) {
            audio.mix(playNote(part.required("play"), hertzOf(note, part["notes"]), static_cast<double>(held) * step),
                      static_cast<double>(at - steps.begin()) * step);
        }
    }
    return audio;
}

Glide glideOf(const Value& hertz) {
    if (hertz.list().size() != 2 || hertz.list()[0].number() <= 0 || hertz.list()[1].number() <= 0) {
        hertz.failExpecting("[from, to] in hertz");
    }
    return {hertz.list()[0].number(), hertz.list()[1].number()};
}

Audio playOnce(const Value& part, double step, unsigned seed) {
    if (part.find("notes")) {
        return playNotes(part, step);
    }
    const Envelope envelope{part.required("seconds").number(), part.numberOr("attack", kDefaultAttack)};
    return part.find("sweep") ? playSweep(glideOf(part["sweep"]), envelope)
                              : playNoise(glideOf(part.required("noise")), envelope, seed);
}

void addPart(Audio& audio, const Value& part, double step, std::mt19937& random) {
    part.allowKeys(
        {"play", "notes", "sweep", "noise", "seconds", "attack", "at", "volume", "repeat", "every", "scatter", "fade"});
    // Unless "every" is given, notes repeat right after their last step, and other parts repeat
    // one step apart.
    const double length = part.find("notes") ? static_cast<double>(stepsOf(part["notes"]).size()) * step : step;
    const double repeats = part.numberOr("repeat", 1);
    for (int turn = 0; turn < repeats; ++turn) {
        // Drawn even without "scatter", so adding it leaves the noise seeds as they were.
        const double chance = static_cast<double>(random()) / std::mt19937::max();
        const double start =
            part.numberOr("at", 0) + turn * part.numberOr("every", length) + chance * part.numberOr("scatter", 0);
        // With "fade" and four repeats the volumes are 1, 0.75, 0.5 and 0.25 of the part's own.
        const double volume = part.numberOr("volume", 1) * (part["fade"].truthy() ? 1 - turn / repeats : 1);
        audio.mix(playOnce(part, step, random()), start, static_cast<float>(volume));
    }
}

/// Folds what rings past the end onto the beginning, so that the tune repeats without a seam.
void closeLoop(Audio& audio, size_t length) {
    for (size_t i = length; i < audio.samples.size(); ++i) {
        // A tail longer than the loop wraps more than once: with a length of 100, sample 250 lands
        // on 50. The length must not be zero.
        audio.samples[i % length] += audio.samples[i];
    }
    audio.samples.resize(length);
}

} // namespace

Audio synthesise(const Value& recipe) {
    recipe.allowKeys({"parts", "step", "level", "loop", "seconds"});
    const double step = recipe.numberOr("step", kDefaultStep);
    std::mt19937 random;
    Audio audio;
    for (const Value& part : recipe["parts"].list()) {
        addPart(audio, part, step, random);
    }
    // "loop" counts steps, and when it is set "seconds" is not used.
    if (const size_t loop = Audio::samplesIn(recipe.numberOr("loop", 0) * step)) {
        closeLoop(audio, loop);
    } else {
        audio.setLength(recipe.numberOr("seconds", audio.seconds()));
    }
    // Scaling comes after the folding, which can raise the peak. Silence is skipped, as it would
    // divide by zero.
    if (audio.peak() > 0) {
        audio.amplify(static_cast<float>(recipe.numberOr("level", kDefaultLevel)) / audio.peak());
    }
    return audio;
}

} // namespace pack
