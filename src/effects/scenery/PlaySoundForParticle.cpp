/*
 * Plays a clip when a fresh particle shows up. Each late frame compares the age of the particle
 * with the most life left to the age kept in `lowestLifetime` from the last frame that had
 * particles.
 */
#include "effects/scenery/PlaySoundForParticle.h"

#include <algorithm>

namespace lessons {

ENGINE_COMPONENT(PlaySoundForParticle, "PlaySoundForParticle");

void PlaySoundForParticle::describe(Schema& schema) {
    schema.required("Sound", &PlaySoundForParticle::Sound);
    schema.required("_audioSource", &PlaySoundForParticle::_audioSource);
}

void PlaySoundForParticle::onStart() {
    partSys = get<Particles>();
    particles.reserve(Particles::kMostParticles);
}

void PlaySoundForParticle::onLateFrame() {
    constexpr float kLeastGapSeconds = 0.5F;
    particles = partSys->particles();
    if (particles.empty()) {
        return;
    }
    const auto lifeLeft = [](const Particles::Particle& particle) { return particle.lifetime - particle.age; };
    const float age = std::ranges::max_element(particles, {}, lifeLeft)->age;
    // A drop in age means that a newer particle has taken over. From 0.8 to 0.02 the clip plays,
    // since 0.8 is at least 0.52. From 0.3 to 0.02 it does not, so particles in quick succession
    // share one sound.
    if (lowestLifetime >= age + kLeastGapSeconds) {
        _audioSource->playClip(Sound);
    }
    lowestLifetime = age;
}

} // namespace lessons
