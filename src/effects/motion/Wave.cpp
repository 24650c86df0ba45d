/*
 * Plays a sound while its node rises and falls. `Play` starts the audio channel, then either
 * triggers the animator or tweens the node up to `Y`, from where `fall` takes it back. The node
 * must have an audio channel, because `Play` uses it unchecked.
 */
#include "effects/motion/Wave.h"

namespace lessons::Effects {

ENGINE_COMPONENT(Wave, "Effects.Wave");

void Wave::describe(Schema& schema) {
    schema.optional("time", &Wave::time);
    schema.optional("Y", &Wave::Y);
    schema.operation("Play", &Wave::Play);
    schema.operation("rePlay", &Wave::rePlay);
}

void Wave::onCreate() {
    _oldPosY = node().anchoredPosition().y;
    _animator = get<Animator>();
    _audioSource = get<AudioChannel>();
}

void Wave::Play() {
    // Shown first, because a hidden channel does not start.
    if (get<Animator>()) {
        node().show();
    }
    // A channel that is already sounding is left to run on, not started over.
    if (!_audioSource->isPlaying()) {
        _audioSource->play();
    }
    if (_animator) {
        _animator->setTrigger("WaveUp");
    } else {
        tween::moveLocalY(node(), Y, time).ease(Ease::OutQuad).then(this, [this] { fall(); });
    }
}

void Wave::rePlay() {
    tween::restart(node());
}

void Wave::fall() {
    // The sound ends with the fall, so at the default `time` of 10 it can last through 20 seconds
    // of motion.
    tween::moveLocalY(node(), _oldPosY, time).ease(Ease::OutQuad).then(this, [this] { _audioSource->stop(); });
}

} // namespace lessons::Effects
