#pragma once

#include <memory>
#include <span>

namespace platform {

inline constexpr int kOutputSampleRate = 44100;
inline constexpr int kOutputChannels = 2;

/// The sound card, which plays what the mixer queues and falls silent when the queue runs dry.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// False when nobody can hear, so that mixing may be skipped.
    virtual bool audible() const = 0;

    /// Left and right samples in turn, from -1 to 1, at `kOutputSampleRate`.
    virtual void queue(std::span<const float> samples) = 0;

    /// How many pairs of samples are still waiting to be played.
    virtual int queuedFrames() const = 0;

    virtual void discardQueued() = 0;
};

/// The default sound device. Where there is none it logs a warning and gives the silent output.
std::unique_ptr<AudioOutput> openAudioOutput();

std::unique_ptr<AudioOutput> silentAudioOutput();

} // namespace platform
