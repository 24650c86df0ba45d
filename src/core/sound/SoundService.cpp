/*
 * Carries out the two mute buttons of the lessons' sound components. A press ends in switchAll or
 * switchMusic, which sets the mute flags of the channels that the subclass names, swaps the
 * button's faces and calls onSwitched last. AnnouncingSoundService uses that hook to send "ON" or
 * "OFF" on the bus, where PlayMp3 resumes or pauses its player.
 */
#include "core/sound/SoundService.h"

#include "core/events/LearnEvent.h"

namespace lessons {

namespace {

void showFace(Ref<Node> onFace, Ref<Node> offFace, bool isOn) {
    // Either face may be absent, as the schema makes them optional.
    if (onFace) {
        onFace->setShown(isOn);
    }
    if (offFace) {
        offFace->setShown(!isOn);
    }
}

} // namespace

void SoundService::describe(Schema& schema) {
    schema.rank(Rank::Service);
    schema.optional("soundBgOn", &SoundService::soundBgOn);
    schema.optional("soundBgOff", &SoundService::soundBgOff);
    schema.optional("soundAllOn", &SoundService::soundAllOn);
    schema.optional("soundAllOff", &SoundService::soundAllOff);
    schema.operation("SoundAllOn", &SoundService::SoundAllOn);
    schema.operation("SoundAllOff", &SoundService::SoundAllOff);
    schema.operation("SoundBGOn", &SoundService::SoundBGOn);
    schema.operation("SoudBGOff", &SoundService::SoudBGOff);
}

// Sets the faces alone and leaves the mute flags as they are, so it suits set-up, before a button
// is used.
void SoundService::showOnFaces() {
    showFace(soundBgOn, soundBgOff, true);
    showFace(soundAllOn, soundAllOff, true);
}

void SoundService::muteChannels(bool muted) {
    for (const Ref<AudioChannel>& channel : channels()) {
        channel->muted = muted;
    }
}

void SoundService::switchAll(bool isOn) {
    for (const Ref<AudioChannel>& channel : mutedByAll()) {
        channel->muted = !isOn;
    }
    showFace(soundAllOn, soundAllOff, isOn);
    onSwitched(isOn);
}

void SoundService::switchMusic(bool isOn) {
    for (const Ref<AudioChannel>& channel : mutedByMusic()) {
        // The flag is set outright, so for a channel that both buttons cover the latest press
        // decides.
        channel->muted = !isOn;
    }
    showFace(soundBgOn, soundBgOff, isOn);
    onSwitched(isOn);
}

void AnnouncingSoundService::describe(Schema& schema) {
    SoundService::describe(schema);
    schema.operation("eventSoundOff", &AnnouncingSoundService::eventSoundOff);
    schema.operation("eventSoundOn", &AnnouncingSoundService::eventSoundOn);
}

void AnnouncingSoundService::eventSoundOff() {
    // PlayMp3::On compares this text exactly, so both sides must keep the same spelling.
    dispatch(LearnEvent::EVENTSOUND, "OFF");
}

void AnnouncingSoundService::eventSoundOn() {
    dispatch(LearnEvent::EVENTSOUND, "ON");
}

void AnnouncingSoundService::onSwitched(bool isOn) {
    if (isOn) {
        eventSoundOn();
    } else {
        eventSoundOff();
    }
}

} // namespace lessons
