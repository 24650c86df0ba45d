#pragma once

#include "core/Prelude.h"

namespace lessons::Effects {

/// A wave that rises and falls back, to the sound of its node's audio channel.
class Wave final : public Component {
public:
    static void describe(Schema& schema);

    /// Where the node has an animator, that makes the motion, on its trigger "WaveUp".
    void Play();
    /// Starts the rise or the fall that is under way again.
    void rePlay();

    float time = 10; ///< Seconds, each way.
    float Y = 332;   ///< The local y of the crest.

private:
    void onCreate() override;
    void fall();

    float _oldPosY = 0;
    Ref<Animator> _animator;
    Ref<AudioChannel> _audioSource;
};

} // namespace lessons::Effects
