#include "core/sound/SoundSources.h"

#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(SoundSources, "SoundSources");

void SoundSources::describe(Schema& schema) {
    AnnouncingSoundService::describe(schema);
    schema.required("soundSources", &SoundSources::soundSources);
    schema.optional("audioSouce", &SoundSources::audioSouce);
    schema.operation("offAllSound", &SoundSources::offAllSound);
}

void SoundSources::onCreate() {
    listen(LearnEvent::EVENTSOUND, &SoundSources::onCommand);
}

void SoundSources::onStart() {
    audioSouce = soundSources.front();
    showOnFaces();
}

void SoundSources::playbegin(int channel, Sound clip) {
    soundSources[channel]->clip = std::move(clip);
    startIfIdle(channel);
}

void SoundSources::SoundRead(int channel, Sound clip, float delay) {
    soundSources[channel]->clip = std::move(clip);
    if (!audioSouce) {
        audioSouce = soundSources[channel];
    }
    after(delay, [this, channel] { startIfIdle(channel); });
}

void SoundSources::playWhenIdle(int channel, Sound clip) {
    if (!soundSources[channel]->isPlaying()) {
        soundSources[channel]->playClip(std::move(clip));
    } else {
        run(awaitChannel(channel, std::move(clip)));
    }
}

Routine SoundSources::awaitChannel(int channel, Sound clip) {
    // Each waiting routine looks at the channel in its turn, so of several, the first takes it and the others wait on.
    co_await waitUntil([this, channel] { return !soundSources[channel]->isPlaying(); });
    soundSources[channel]->playClip(std::move(clip));
}

void SoundSources::onCommand(const Payload& command) {
    switch (LearnEvent::GameName(command)) {
    case LearnEvent::ALLON:
        SoundAllOn();
        break;
    case LearnEvent::ALLOFF:
        SoundAllOff();
        break;
    case LearnEvent::BGON:
        SoundBGOn();
        break;
    case LearnEvent::BGOFF:
        SoudBGOff();
        break;
    }
}

void SoundSources::startIfIdle(int channel) {
    AudioChannel& source = *soundSources[channel];
    if (!source.isPlaying()) {
        source.play();
    } else if (source.clip) {
        // A clip that is not heard is worth a line of its own: a spoken one that is lost is a fault of the timeline.
        trace("busy", concat(source.clip.name(), " (channel ", channel, " plays ", source.playingName(), ")"));
    }
}

} // namespace lessons
