/*
 * Plays effects and music on two channels and remembers what a pause interrupted. The first
 * component created claims instance, and one created while that is set takes itself off its node.
 * PauseFxAndMusic records for each channel whether it was sounding, and PlayFxAndMusic reads those
 * flags to decide what to resume.
 */
#include "core/sound/SoundManagerHalk.h"

namespace lessons {

namespace {

bool pauseIfPlaying(AudioChannel& channel) {
    // Read before pausing, since the result has to tell what the pause interrupted.
    const bool wasPlaying = channel.isPlaying();
    if (wasPlaying) {
        channel.pause();
    }
    return wasPlaying;
}

} // namespace

ENGINE_COMPONENT(SoundManagerHalk, "SoundManagerHalk");
ENGINE_COMPONENT(SoundManagerHalk, "com.common.SoundManager.SoundManagerHalk");

void SoundManagerHalk::describe(Schema& schema) {
    schema.rank(Rank::Service);
    schema.required("musicSource", &SoundManagerHalk::musicSource);
    schema.required("fxSource", &SoundManagerHalk::fxSource);
    schema.optional("clipFx", &SoundManagerHalk::clipFx);
    // PlayFxSound is overloaded, so the template arguments pick the version that takes a name.
    schema.operation<SoundManagerHalk, void, std::string_view>("PlayFxSound", &SoundManagerHalk::PlayFxSound);
    schema.operation("StopMusic", &SoundManagerHalk::StopMusic);
    schema.operation("StopfxMusic", &SoundManagerHalk::StopfxMusic);
    schema.operation("StopAudio", &SoundManagerHalk::StopAudio);
    schema.operation("PauseFxAndMusic", &SoundManagerHalk::PauseFxAndMusic);
    schema.operation("PlayFxAndMusic", &SoundManagerHalk::PlayFxAndMusic);
}

void SoundManagerHalk::onCreate() {
    if (instance) {
        removeFromNode();
    } else {
        instance = this;
    }
}

void SoundManagerHalk::PlayFxSound(std::string_view nameClip) {
    for (const Sound& clip : clipFx) {
        // The first clip of that name wins; a later duplicate can be reached only by its number.
        if (clip.name() == nameClip) {
            fxSource->playOneShot(clip);
            return;
        }
    }
}

void SoundManagerHalk::PlayFxSound(int idClip, float volume) {
    if (clipFx.hasIndex(idClip)) {
        fxSource->playOneShot(clipFx[idClip], volume);
    }
}

void SoundManagerHalk::PauseFxAndMusic() {
    // Both flags are rewritten at each pause, so a channel that was idle at that moment is not
    // resumed.
    boolPlayingFxSource = pauseIfPlaying(*fxSource);
    boolPlayingMusicSource = pauseIfPlaying(*musicSource);
}

void SoundManagerHalk::PlayFxAndMusic() {
    if (boolPlayingFxSource) {
        fxSource->resume();
    }
    if (boolPlayingMusicSource) {
        musicSource->resume();
    }
}

} // namespace lessons
