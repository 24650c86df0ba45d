#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kSpeechSampleRate = 16000;

struct SpeechResult {
    std::string text; ///< All that was understood of the recording so far.
    bool isFinal = false;
};

/// Turns recordings into text on this machine. It works in the background, and no call but `waitUntilIdle` waits.
class Recogniser {
public:
    virtual ~Recogniser() = default;

    /// Starts a recording. Results of earlier ones that were not taken yet never come. `expected` is what the
    /// speaker was asked to say, in lower case, and may be empty: it is understood more readily, but never forced.
    virtual void begin(const std::string& expected) = 0;
    /// Mono, from -1 to 1, at `kSpeechSampleRate`.
    virtual void hear(std::span<const float> samples) = 0;
    /// The final result follows.
    virtual void end() = 0;
    virtual std::vector<SpeechResult> takeResults() = 0;
    virtual void waitUntilIdle() = 0;
};

class Speech {
public:
    virtual ~Speech() = default;

    /// `language` is a tag such as "en-US".
    virtual bool knows(std::string_view language) = 0;
    /// For a language that it knows. The model is loaded in the background, and freed with the recogniser.
    virtual std::unique_ptr<Recogniser> open(std::string_view language) = 0;
};

/// PocketSphinx, which lies behind a module beside the program that the first `open` loads.
std::unique_ptr<Speech> openSpeech();

/// Knows no language.
std::unique_ptr<Speech> silentSpeech();

/// What the module does, on the thread that calls it.
class SpeechDecoder {
public:
    virtual ~SpeechDecoder() = default;

    virtual void begin(const std::string& expected) = 0;
    /// These two give the text since `begin`.
    virtual std::string hear(std::span<const std::int16_t> samples) = 0;
    virtual std::string end() = 0;
};

} // namespace platform

/// All that the module exports: a new decoder, or null when the model in that folder does not load.
extern "C" [[gnu::visibility("default")]] platform::SpeechDecoder* moduleSpeechDecoder(const char* modelFolder);
