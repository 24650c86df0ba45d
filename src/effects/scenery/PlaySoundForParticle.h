#pragma once

#include "core/Prelude.h"
#include "engine/animation/Particles.h"

namespace lessons {

/// Gives fireworks their bang: a sound for the first of its node's particles, and for each one that is born at least
/// half a second after the last.
class PlaySoundForParticle final : public Component {
public:
    static void describe(Schema& schema);

    engine::Sound Sound;
    Ref<AudioChannel> _audioSource;
    Ref<Particles> partSys;
    List<Particles::Particle> particles; ///< Those in the air in this frame.
    float lowestLifetime = 99;           ///< The age of the youngest when last seen, in seconds.

private:
    void onStart() override;
    void onLateFrame() override;
};

} // namespace lessons
