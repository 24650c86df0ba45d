/*
 * Runs three channels whose mute buttons and set-up follow the SoundHabits given at construction.
 * setUp is called from either onCreate or onStart, never from both. On a press the base asks
 * mutedByAll or mutedByMusic for the channels, then calls onSwitched, which announces only if the
 * habits say so.
 */
#include "core/sound/ThreeSourceSound.h"

namespace lessons {

void ThreeSourceSound::describe(Schema& schema) {
    SoundService::describe(schema);
    // A second key for the face that the base already binds as "soundAllOff".
    schema.optional("soundAllOf", &ThreeSourceSound::soundAllOff);
    schema.required("audioBackGround", &ThreeSourceSound::audioBackGround);
    schema.required("audioEffect", &ThreeSourceSound::audioEffect);
    schema.required("audioContent", &ThreeSourceSound::audioContent);
    schema.required("clipBackGrounds", &ThreeSourceSound::clipBackGrounds);
    schema.required("clipEffects", &ThreeSourceSound::clipEffects);
    schema.required("clipContents", &ThreeSourceSound::clipContents);
    schema.optional("clipResults", &ThreeSourceSound::clipResults);
    schema.operation("SoundBG", &ThreeSourceSound::SoundBG);
    schema.operation("SoundSub", &ThreeSourceSound::SoundSub);
    schema.operation("SoundMain", &ThreeSourceSound::SoundMain);
    schema.operation("soundReadResult", &ThreeSourceSound::soundReadResult);
}

void ThreeSourceSound::onCreate() {
    if (habits_.setsUpAtCreation) {
        setUp();
    }
}

void ThreeSourceSound::onStart() {
    if (!habits_.setsUpAtCreation) {
        setUp();
    }
}

void ThreeSourceSound::setUp() {
    showOnFaces();
    if (habits_.startsMusic) {
        // Needs at least one background clip, since nothing here tests for an empty list.
        SoundBG(0);
    }
}

List<Ref<AudioChannel>> ThreeSourceSound::mutedByAll() const {
    if (habits_.scope == MuteScope::kMusicAndAll) {
        return {audioContent};
    }
    return channels();
}

List<Ref<AudioChannel>> ThreeSourceSound::mutedByMusic() const {
    if (habits_.scope == MuteScope::kMusicAndAll) {
        return channels();
    }
    return {audioBackGround};
}

void ThreeSourceSound::onSwitched(bool isOn) {
    // Without this test the buttons of every such lesson would pause and resume a listening
    // PlayMp3, since the base version dispatches at each press.
    if (habits_.announces) {
        AnnouncingSoundService::onSwitched(isOn);
    }
}

} // namespace lessons
