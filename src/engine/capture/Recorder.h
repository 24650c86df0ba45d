#pragma once

#include "engine/assets/Sound.h"
#include "engine/capture/MicrophoneLine.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// Records a microphone into a clip that lives in memory only. Hiding or destroying it closes the microphone.
class Recorder final : public Component {
public:
    /// The clip is a loop of that length: a recording that runs longer keeps its last `seconds`.
    void start(const std::string& device, float seconds, int sampleRate);
    /// Gives the clip, named "recording". What was not recorded of it, for want of time or a microphone, is silence.
    Sound stop();

private:
    void onFrame() override { collect(); }
    void onHide() override { line_.reset(); }
    void collect();

    std::optional<MicrophoneLine> line_;
    std::vector<float> samples_;
    std::size_t length_ = 0; ///< In samples.
    int sampleRate_ = 0;
};

} // namespace engine
