#include "platform/capture/Speech.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/err.h>

#include <sstream>

namespace platform {
namespace {

/// Lower finds the expected phrase more readily, in other words too.
constexpr const char* kSpottingThreshold = "1e-10";
constexpr const char* kSpottingSearch = "expected";

/// One of the library's decoders, with or without an utterance under way.
class Decoder {
public:
    explicit Decoder(cmd_ln_t* settings) : decoder_(settings != nullptr ? ps_init(settings) : nullptr, ps_free) {
        cmd_ln_free_r(settings);
    }

    ps_decoder_t* get() const { return decoder_.get(); }

    void hear(std::span<const std::int16_t> samples) {
        if (!inUtterance_) {
            inUtterance_ = ps_start_utt(get()) >= 0;
        }
        ps_process_raw(get(), samples.data(), samples.size(), FALSE, FALSE);
    }

    void endUtterance() {
        if (inUtterance_) {
            ps_end_utt(get());
        }
        inUtterance_ = false;
    }

    std::string guess() const {
        const char* text = ps_get_hyp(get(), nullptr);
        return text != nullptr ? text : "";
    }

private:
    std::unique_ptr<ps_decoder_t, decltype(&ps_free)> decoder_;
    bool inUtterance_ = false;
};

/// The open model takes every second lone word for another, so a second decoder listens for the expected phrase alone.
/// Unlike a grammar, it does not force a match: where it finds nothing, the open model's guess stands.
class SphinxDecoder final : public SpeechDecoder {
public:
    explicit SphinxDecoder(const std::string& folder)
        : open_(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (folder + "/en-us").c_str(), "-lm",
                            (folder + "/en-us.lm.bin").c_str(), "-dict", (folder + "/cmudict-en-us.dict").c_str(),
                            nullptr)),
          spotter_(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (folder + "/en-us").c_str(), "-kws_threshold",
                               kSpottingThreshold, nullptr)) {}

    bool isLoaded() const { return open_.get() != nullptr && spotter_.get() != nullptr; }

    void begin(const std::string& expected) override {
        end();
        phrases_.clear();
        ps_start_stream(open_.get());
        ps_start_stream(spotter_.get());
        expected_ = prepareSpotter(expected) ? expected : "";
        spotted_ = false;
    }

    std::string hear(std::span<const std::int16_t> samples) override {
        if (!expected_.empty() && !spotted_) {
            spotter_.hear(samples);
            spotted_ = !spotter_.guess().empty();
        }
        if (!spotted_) {
            open_.hear(samples);
            // At a pause the decoder goes over the phrase again, and often corrects its first guess.
            if (ps_get_in_speech(open_.get()) != 0) {
                inPhrase_ = true;
            } else if (inPhrase_) {
                endPhrase();
            }
        }
        return text();
    }

    std::string end() override {
        spotter_.endUtterance();
        endPhrase();
        return text();
    }

private:
    /// False for a phrase with a word that the dictionary lacks.
    bool prepareSpotter(const std::string& phrase) {
        std::istringstream words(phrase);
        std::string known;
        for (std::string word; words >> word; known += word + " ") {
            char* sounds = ps_lookup_word(open_.get(), word.c_str());
            if (sounds == nullptr) {
                return false;
            }
            ps_add_word(spotter_.get(), word.c_str(), sounds, FALSE);
            ckd_free(sounds);
        }
        return !known.empty() && ps_set_keyphrase(spotter_.get(), kSpottingSearch, known.c_str()) == 0 &&
               ps_set_search(spotter_.get(), kSpottingSearch) == 0;
    }

    void endPhrase() {
        open_.endUtterance();
        phrases_ = text();
        inPhrase_ = false;
    }

    std::string text() const {
        if (spotted_) {
            return expected_;
        }
        const std::string phrase = inPhrase_ ? open_.guess() : "";
        return phrases_ + (phrases_.empty() || phrase.empty() ? "" : " ") + phrase;
    }

    Decoder open_;
    Decoder spotter_;
    std::string expected_; ///< Empty when it cannot be spotted.
    bool spotted_ = false;
    std::string phrases_; ///< Those that a pause has ended.
    bool inPhrase_ = false;
};

} // namespace
} // namespace platform

platform::SpeechDecoder* moduleSpeechDecoder(const char* modelFolder) {
    // The library's own log would hold the words that it hears.
    err_set_logfp(nullptr);
    auto decoder = std::make_unique<platform::SphinxDecoder>(modelFolder);
    return decoder->isLoaded() ? decoder.release() : nullptr;
}
