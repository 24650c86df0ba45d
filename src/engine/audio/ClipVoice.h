#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/audio/Mixer.h"
#include "engine/time/Clock.h"

#include <optional>

namespace engine {

/// A clip that sounds on a channel, and follows the channel's volume, mute and loop switch. Its time is counted in
/// frames, apart from the samples that the sound card takes, so that a run is the same with and without one.
class ClipVoice final : public Voice {
public:
    ClipVoice(AudioChannel& channel, Sound clip, float volumeScale, bool mayLoop);

    float secondsPlayed() const { return toSeconds(played_); }
    const Sound& clip() const { return clip_; }
    /// Whether too little of the clip has sounded yet for a listener to have made it out: less than its first quarter,
    /// or, while its length is still being found, less than `kBarelyBegunSeconds`.
    bool hasBarelyBegun() const;

    static constexpr float kBarelyBegunSeconds = 0.3F;

    void advance() override;
    float loudness() const override;
    bool read(std::span<float> samples) override;

private:
    bool loops() const;
    void findLength();

    Ref<AudioChannel> channel_;
    Sound clip_;
    float volumeScale_;
    bool mayLoop_;
    std::optional<Ticks> length_; ///< Empty while the clip's length is being found.
    Ticks played_ = 0;
    double cursor_ = 0; ///< In the clip's own frames.
};

} // namespace engine
