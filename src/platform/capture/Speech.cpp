/*
 * Recognises speech on a worker thread, so that the caller only leaves work behind and collects
 * results. `begin`, `hear` and `end` change shared state under one mutex and wake the worker,
 * which takes a block at a time, decodes it with the lock released and stores the text if it has
 * changed. Counting the recordings lets the worker notice a new one and drop a result that belongs
 * to an old one. If the module or its model does not load, the worker ends and `takeResults` logs
 * the reason once.
 */
#include "platform/capture/Speech.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/Module.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kLanguage = "en-US";
constexpr const char* kModelFolder = SPEECH_MODEL_FOLDER "/en-us";
/// A tenth of a second. Whole blocks make the results independent of how the microphone cuts the sound.
constexpr std::size_t kBlockSamples = kSpeechSampleRate / 10;

std::unique_ptr<SpeechDecoder> loadDecoder() {
    void* entry = loadModuleEntry("liblesson-speech.so", "moduleSpeechDecoder", "the speech recogniser");
    std::unique_ptr<SpeechDecoder> decoder(reinterpret_cast<decltype(&moduleSpeechDecoder)>(entry)(kModelFolder));
    if (!decoder) {
        throw Error(std::string("cannot load the speech model in ") + kModelFolder);
    }
    return decoder;
}

class BackgroundRecogniser final : public Recogniser {
public:
    void begin(const std::string& expected) override {
        change([&] {
            ++recording_;
            expected_ = expected;
            waiting_.clear();
            results_.clear();
            ending_ = false;
        });
    }

    void hear(std::span<const float> samples) override {
        change([&] {
            for (const float sample : samples) {
                // Clamped first, since a louder sample would not fit in 16 bits; 1 becomes 32767
                // and -1 becomes -32767.
                waiting_.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX));
            }
        });
    }

    void end() override {
        change([this] { ending_ = true; });
    }

    std::vector<SpeechResult> takeResults() override {
        const std::lock_guard lock(mutex_);
        if (!failure_.empty()) {
            log::write(log::Level::Warning, std::exchange(failure_, {}));
        }
        return std::exchange(results_, {});
    }

    void waitUntilIdle() override {
        std::unique_lock lock(mutex_);
        // A failed worker never gets through the work that is left, so waiting for that alone
        // might not end.
        changed_.wait(lock, [this] { return failed_ || (!decoding_ && !hasWork()); });
    }

private:
    void change(const auto& edit) {
        const std::lock_guard lock(mutex_);
        edit();
        changed_.notify_all();
    }

    bool hasWork() const { return ending_ || waiting_.size() >= kBlockSamples; }

    void work(const std::stop_token& stop) {
        try {
            // The decoder lives until this whole call has returned, so it is loaded, used and
            // freed on the worker thread.
            decodeUntilStopped(*loadDecoder(), stop);
        } catch (const Error& error) {
            change([&] {
                failure_ = error.what();
                failed_ = true;
            });
        }
    }

    void decodeUntilStopped(SpeechDecoder& decoder, const std::stop_token& stop) {
        int recording = 0;
        std::string reported;
        std::unique_lock lock(mutex_);
        // The wait also returns when a stop is asked, and still gives true if work is left, so the
        // stop is checked separately.
        while (changed_.wait(lock, stop, [this] { return hasWork(); }) && !stop.stop_requested()) {
            const bool isNew = std::exchange(recording, recording_) != recording_;
            // The end is taken only once no samples are left. If `end` follows 4000 samples, the
            // blocks are 1600, 1600 and 800, and then comes an empty pass that is final.
            const bool isFinal = waiting_.empty() && std::exchange(ending_, false);
            const auto blockEnd = waiting_.begin() + std::min<std::ptrdiff_t>(std::ssize(waiting_), kBlockSamples);
            const std::vector<std::int16_t> block(waiting_.begin(), blockEnd);
            waiting_.erase(waiting_.begin(), blockEnd);
            const std::string expected = expected_;
            decoding_ = true;

            lock.unlock();
            if (isNew) {
                decoder.begin(expected);
                reported.clear();
            }
            const std::string text = isFinal ? decoder.end() : decoder.hear(block);
            lock.lock();

            // `begin` may have run while the lock was free, so a text from an older recording is
            // dropped. A final result is stored even if its text is unchanged.
            if (recording == recording_ && (isFinal || text != reported)) {
                results_.push_back({text, isFinal});
                reported = text;
            }
            decoding_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    int recording_ = 0; ///< Counts the calls of `begin`.
    std::string expected_;
    std::vector<std::int16_t> waiting_;
    bool ending_ = false;
    bool decoding_ = false;
    std::vector<SpeechResult> results_;
    bool failed_ = false;
    std::string failure_; ///< Until the caller's thread has logged it.
    // Declared last, so that the thread finds the other members ready and is joined before they
    // are destroyed.
    std::jthread worker_{[this](const std::stop_token& stop) { work(stop); }};
};

class LocalSpeech final : public Speech {
    bool knows(std::string_view language) override {
        std::error_code ignored;
        return language == kLanguage && std::filesystem::is_directory(kModelFolder, ignored);
    }

    std::unique_ptr<Recogniser> open(std::string_view) override { return std::make_unique<BackgroundRecogniser>(); }
};

} // namespace

std::unique_ptr<Speech> openSpeech() {
    return std::make_unique<LocalSpeech>();
}

} // namespace platform
