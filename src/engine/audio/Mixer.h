#pragma once

#include "engine/System.h"

#include <span>
#include <vector>

namespace platform {
class AudioOutput;
}

namespace engine {

/// One thing that sounds. The mixer fades it in and out, so no change of state or loudness clicks.
class Voice {
public:
    enum class State {
        Playing,
        Paused,
        Ended,   ///< Its time is over. What the sound card has not had yet is still heard.
        Stopped, ///< Cut off.
    };

    virtual ~Voice() = default;

    /// Called for every frame in which it is playing, whether or not anyone can hear.
    virtual void advance() {}
    virtual float loudness() const = 0;
    /// Writes its next samples, left and right in turn, over the silence in `samples`. False once it has no more.
    virtual bool read(std::span<float> samples) = 0;

    State state = State::Playing;

private:
    friend class Mixer;

    float gain_ = 0;
    bool drained_ = false;
};

/// Keeps the sound card a little ahead of what is heard. With no card it only keeps the voices' time.
class Mixer final : public System {
public:
    Mixer();

    /// The mixer holds a voice until it is stopped, has ended, or is paused with nobody left to resume it.
    void add(std::shared_ptr<Voice> voice);

    bool isAudible() const;
    /// How long what is mixed now waits before it is heard.
    double latencySeconds() const;

    bool paused = false;
    float volume = 1;

private:
    void endFrame() override;
    void fillQueue();
    bool mixIn(Voice& voice);

    platform::AudioOutput& output_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> mix_;
    std::vector<float> scratch_;
    int leadFrames_;
    bool wasSounding_ = false;
};

inline Mixer& mixer() {
    return systemOf<Mixer>();
}

} // namespace engine
