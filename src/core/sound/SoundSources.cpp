#include "core/sound/SoundSources.h"

#include "core/events/LearnEvent.h"
#include "core/sound/WaitingClip.h"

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
    soundSources[channel]->clip = clip;
    if (!audioSouce) {
        audioSouce = soundSources[channel];
    }
    after(delay, [this, channel, clip = std::move(clip)] { startDue(channel, clip); });
}

void SoundSources::playWhenIdle(int channel, Sound clip) {
    playWhenFree(channel, std::move(clip), {});
}

void SoundSources::playWhenIdle(int channel, Sound clip, float delay) {
    // The timer's call may be copied: whichever copy is the last to go says whether the clip was passed on.
    auto waiting = std::make_shared<WaitingClip>(clip.name(), std::to_string(channel));
    after(delay, [this, channel, clip = std::move(clip), waiting] {
        waiting->settle();
        playWhenIdle(channel, clip);
    });
}

void SoundSources::playAfterReading(int channel, Sound clip, int readOn, Sound reading) {
    playWhenFree(channel, std::move(clip), {.channel = readOn, .clip = std::move(reading)});
}

void SoundSources::playWhenFree(int channel, Sound clip, Reading awaited) {
    if (isFree(channel, awaited)) {
        soundSources[channel]->playClip(std::move(clip));
    } else {
        run(awaitChannel(channel, std::move(clip), std::move(awaited)));
    }
}

bool SoundSources::isFree(int channel, const Reading& awaited) const {
    const AudioChannel& reader = *soundSources[awaited.channel];
    const bool stillReads = awaited.clip && reader.isPlaying() && reader.clip == awaited.clip;
    return !soundSources[channel]->isPlaying() && !stillReads;
}

Routine SoundSources::awaitChannel(int channel, Sound clip, Reading awaited) {
    WaitingClip waiting(clip.name(), std::to_string(channel));
    // Each waiting routine looks at the channel in its turn, so of several, the first takes it and the others wait on.
    co_await waitUntil([this, channel, awaited] { return isFree(channel, awaited); });
    waiting.settle();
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

void SoundSources::startDue(int channel, const Sound& due) {
    const AudioChannel& source = *soundSources[channel];
    // Another clip set on the channel meanwhile takes the due one's place: unless it sounds already, it is lost.
    const bool replaced = source.clip != due && !(source.isPlaying() && source.playingName() == due.name());
    if (replaced && due) {
        trace("replaced", concat(due.name(), " (channel ", channel, " holds ", source.clip.name(), ")"));
    }
    startIfIdle(channel);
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
