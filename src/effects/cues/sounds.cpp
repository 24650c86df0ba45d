/*
 * Starts sounds in three ways. callSound checks its particles every frame, while autoPlay and
 * LoopPlay wait for timeDelay after the start. autoPlay can repeat, by calling its own callSound
 * again from a timer.
 */
#include "effects/cues/sounds.h"

#include "engine/animation/Particles.h"

namespace lessons {

ENGINE_COMPONENT(callSound, "callSound");

void callSound::describe(Schema& schema) {
    schema.required("audioContent", &callSound::audioContent);
}

void callSound::onStart() {
    parentSystem = get<Particles>();
    audioContent->stop();
}

void callSound::onFrame() {
    // Starts the sound again when it runs out; once the particles stop, it is left to finish.
    if (parentSystem->isPlaying() && !audioContent->isPlaying()) {
        audioContent->play();
    }
}

ENGINE_COMPONENT(autoPlay, "autoPlay");

void autoPlay::describe(Schema& schema) {
    schema.optional("timeDelay", &autoPlay::timeDelay);
    schema.optional("isLoop", &autoPlay::isLoop);
}

void autoPlay::onStart() {
    callSound();
}

void autoPlay::callSound() {
    after(timeDelay, [this] {
        get<AudioChannel>()->play();
        if (isLoop) {
            // With timeDelay 1.5 the sound plays at 1.5, 6 and 10.5 seconds: 3 seconds pass here
            // and 1.5 more in callSound.
            after(2 * timeDelay, [this] { callSound(); });
        }
    });
}

ENGINE_COMPONENT(LoopPlay, "LoopPlay");

void LoopPlay::describe(Schema& schema) {
    schema.optional("timeDelay", &LoopPlay::timeDelay);
    schema.optional("isLoop", &LoopPlay::isLoop);
}

void LoopPlay::onStart() {
    after(timeDelay, [this] { get<AudioChannel>()->play(); });
}

} // namespace lessons
