/*
 * Feeds microphone samples to a speech recogniser and emits its results as signals.
 * `startRecording` begins an utterance and opens a line, `onFrame` passes sound in and results
 * out, and `stopRecording` ends the utterance but keeps the recogniser, so that later frames can
 * still emit the final result.
 */
#include "engine/capture/SpeechListener.h"

#include "engine/World.h"
#include "platform/Services.h"

namespace engine {
namespace {

/// Holds a simulated clock back until the recognisers have caught up with what they were given.
class Recognisers final : public System {
public:
    void add(std::weak_ptr<platform::Recogniser> recogniser) {
        // Entries whose recogniser is gone are dropped whenever one is added, so the list does not
        // grow for good.
        std::erase_if(open_, [](const auto& each) { return each.expired(); });
        open_.push_back(std::move(recogniser));
    }

    bool settle() override {
        for (const auto& each : open_) {
            if (const auto recogniser = each.lock()) {
                recogniser->waitUntilIdle();
            }
        }
        return true;
    }

private:
    // Weak, so that this system does not keep a recogniser alive after its listener is gone.
    std::vector<std::weak_ptr<platform::Recogniser>> open_;
};

platform::Speech& speech() {
    return *World::current().services().speech;
}

} // namespace

ENGINE_COMPONENT(SpeechListener, "SpeechListener");

bool SpeechListener::isAvailable() const {
    return speech().knows(language) && !microphone::devices().empty();
}

void SpeechListener::requestAccess() {
    // A recogniser once opened is kept, so a later change of `language` does not replace it.
    if (!recogniser_ && isAvailable()) {
        recogniser_ = speech().open(language);
        systemOf<Recognisers>().add(recogniser_);
    }
}

void SpeechListener::startRecording(bool partialResults, std::string_view expected) {
    requestAccess();
    if (recogniser_) {
        wantsPartialResults_ = partialResults;
        recogniser_->begin(lowerCase(expected));
        line_.emplace("", platform::kSpeechSampleRate);
    }
}

void SpeechListener::stopRecording() {
    if (line_) {
        // `line_` is only filled once `recogniser_` is set, so no null check is needed. The last
        // samples must go in before `end`, to belong to this utterance.
        recogniser_->hear(line_->take());
        recogniser_->end();
        line_.reset();
    }
}

void SpeechListener::onFrame() {
    if (!recogniser_) {
        return;
    }
    // Taken first, so that they never depend on how quickly this frame's sound is decoded.
    const std::vector<platform::SpeechResult> results = recogniser_->takeResults();
    if (line_) {
        recogniser_->hear(line_->take());
    }
    for (const platform::SpeechResult& result : results) {
        if (result.isFinal) {
            finalResult.emit(result.text);
        } else if (wantsPartialResults_) {
            partialResult.emit(result.text);
        }
    }
}

} // namespace engine
