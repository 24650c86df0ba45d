#pragma once

#include "engine/capture/MicrophoneLine.h"
#include "engine/events/Signal.h"
#include "engine/scene/Node.h"

#include <optional>

namespace platform {
class Recogniser;
}

namespace engine {

/// Turns what the microphone hears into text, on this machine and in the background. Hiding or destroying it closes the
/// microphone.
///
/// The recogniser knows every word of its language, rude ones too, and mishears: compare its text, but never show or
/// log it.
class SpeechListener final : public Component {
public:
    /// There is a microphone, and a model of `language`.
    bool isAvailable() const;
    /// Begins to load the model, which takes half a second and 100 MB until this component goes.
    void requestAccess();
    /// Nothing more is heard of an earlier recording. Does nothing where no recogniser is available. `expected` is
    /// what the child was asked to say: it is understood more readily, but never forced.
    void startRecording(bool partialResults, std::string_view expected = {});
    /// The final result follows some frames later.
    void stopRecording();
    bool isRecording() const { return line_.has_value(); }

    std::string language = "en-US";           ///< Set it before the first request or recording.
    Signal<const std::string&> partialResult; ///< With all that was understood so far.
    Signal<const std::string&> finalResult;

private:
    void onFrame() override;
    void onHide() override { stopRecording(); }

    std::shared_ptr<platform::Recogniser> recogniser_;
    std::optional<MicrophoneLine> line_;
    bool wantsPartialResults_ = false;
};

} // namespace engine
