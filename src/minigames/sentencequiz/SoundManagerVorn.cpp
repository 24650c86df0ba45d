/*
 * Plays the quiz's clips by name or by index, with a separate channel for each list. Plays by name
 * go through playNamed, which finds the clip and sounds it only while _enableMusic is on.
 * _enableBgMusic is a second condition for the background music alone. Both setters store their
 * flag and then let playMusicIfOn start or stop the music from the two flags together.
 */
#include "minigames/sentencequiz/SoundManagerVorn.h"

#include <algorithm>

namespace lessons {

ENGINE_COMPONENT(SoundManagerVorn, "SoundManagerVorn");
ENGINE_COMPONENT(SoundButton, "SoundButton");

void SoundManagerVorn::describe(Schema& schema) {
    using Self = SoundManagerVorn;
    schema.rank(Rank::Service);
    schema.required("SpeechSoundSource", &Self::SpeechSoundSource);
    schema.required("BackgroundSoundSource", &Self::BackgroundSoundSource);
    schema.required("EffectSoundSource", &Self::EffectSoundSource);
    schema.required("GameplaySoundSource", &Self::GameplaySoundSource);
    schema.required("ParralaxEffect", &Self::ParralaxEffect);
    schema.optional("listSpeechSnd", &Self::listSpeechSnd);
    schema.optional("listBackgroundSnd", &Self::listBackgroundSnd);
    schema.optional("listEffectSnd", &Self::listEffectSnd);
    schema.optional("listSuggestionSnd", &Self::listSuggestionSnd);
    schema.optional("listParralaxEffect", &Self::listParralaxEffect);
    schema.optional("_enableMusic", &Self::_enableMusic);
    schema.optional("_enableBgMusic", &Self::_enableBgMusic);
}

bool SoundManagerVorn::playNamed(std::string_view name, const List<Sound>& clips, Ref<AudioChannel> channel) const {
    // If two clips share a name, the first in the list is played.
    const auto clip = std::ranges::find(clips, name, &Sound::name);
    if (clip != clips.end() && _enableMusic) {
        channel->playClip(*clip);
    }
    // Reports that the name exists, not that it was heard. A muted effect still gives true, so
    // PlayEffectSound does not go on to search the words.
    return clip != clips.end();
}

void SoundManagerVorn::PlayEffectSound(std::string_view clip) {
    if (!playNamed(clip, listEffectSnd, EffectSoundSource)) {
        // The fallback keeps the channel that belongs to its list, so a word found here cuts off
        // an earlier word and not an effect.
        playNamed(clip, listSuggestionSnd, GameplaySoundSource);
    }
}

void SoundManagerVorn::PlayGameplaySound(std::string_view clip) {
    if (!playNamed(clip, listSuggestionSnd, GameplaySoundSource)) {
        playNamed(clip, listEffectSnd, EffectSoundSource);
    }
}

void SoundManagerVorn::playSuggestion(int id) {
    // Comes before the index check, so an id outside the list is logged only while sound is on.
    if (!_enableMusic) {
        return;
    }
    if (listSuggestionSnd.hasIndex(id)) {
        GameplaySoundSource->playClip(listSuggestionSnd[id]);
    } else {
        logError("Out of list suggestion");
    }
}

void SoundManagerVorn::playSpeechSound(int id) {
    if (_enableMusic) {
        SpeechSoundSource->playClip(listSpeechSnd[id]);
    }
}

void SoundManagerVorn::PlayBackgroundSound(std::string_view clip) {
    // Only the music's own switch is tested here, as playNamed tests the one for all sound.
    if (_enableBgMusic) {
        playNamed(clip, listBackgroundSnd, BackgroundSoundSource);
    }
}

void SoundManagerVorn::PauseBackgroundSound(bool isPause) {
    // A call made while all sound is off is dropped and not remembered for later.
    if (!_enableMusic) {
        return;
    }
    if (isPause) {
        BackgroundSoundSource->pause();
    } else {
        BackgroundSoundSource->resume();
    }
}

void SoundManagerVorn::setEnableMusic(bool isOn) {
    _enableMusic = isOn;
    // Reads the flag, so it has to follow the assignment. It also stops the background channel
    // when sound goes off, which is why the loop below leaves that one out.
    playMusicIfOn();
    if (!isOn) {
        for (const auto& channel : {SpeechSoundSource, EffectSoundSource, GameplaySoundSource, ParralaxEffect}) {
            channel->stop();
        }
    }
}

void SoundManagerVorn::setEnableBGM(bool isOn) {
    // Turning the music on while all sound is off just stores the wish, and the music starts once
    // setEnableMusic(true) is called.
    _enableBgMusic = isOn;
    playMusicIfOn();
}

void SoundManagerVorn::playMusicIfOn() const {
    if (_enableMusic && _enableBgMusic) {
        BackgroundSoundSource->play();
    } else {
        BackgroundSoundSource->stop();
    }
}

void SoundButton::describe(Schema& schema) {
    schema.optional("soundName", &SoundButton::soundName);
    schema.operation("onClick", &SoundButton::onClick);
}

} // namespace lessons
