/*
 * Speaks a text by handing it to an outside program as a file, espeak-ng for Vietnamese and flite
 * for the other speakers, and then decodes, trims and levels the WAV that comes back.
 */
#include "pack/media/sound/Voice.h"

#include "pack/media/Program.h"

#include <algorithm>

namespace pack {
namespace {

constexpr float kLoudness = 0.14F;
constexpr float kHighestPeak = 0.85F;

} // namespace

Audio speak(Speaker speaker, const std::string& text) {
    const Program program;
    const std::string input = program.pathOf("text.txt");
    const std::string output = program.pathOf("voice.wav");
    program.give("text.txt", text + "\n");
    if (speaker == Speaker::Vietnamese) {
        program.run({"espeak-ng", "-v", "vi", "-s", "140", "-f", input, "-w", output});
    } else {
        const std::string voice = speaker == Speaker::Narrator ? "rms" : "slt";
        program.run({"flite", "-voice", voice, "--setf", "duration_stretch=1.12", "-f", input, "-o", output});
    }

    Audio audio = Audio::decode(program.result("voice.wav"));
    audio.trim();
    if (audio.peak() > 0) {
        // The smaller factor wins, so a voice with sharp peaks stays below the common loudness:
        // with loudness 0.07 and peak 0.5 the factors are 2 and 1.7, and 1.7 is used.
        audio.amplify(std::min(kLoudness / audio.loudness(0, audio.seconds()), kHighestPeak / audio.peak()));
    }
    return audio;
}

} // namespace pack
