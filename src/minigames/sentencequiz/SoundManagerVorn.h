#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The sentence quiz's sound: five channels, a switch for all of them and one for the music. A clip cuts off what its
/// channel was playing, and a name that no clip has plays nothing.
class SoundManagerVorn final : public Component {
public:
    static void describe(Schema& schema);

    /// An effect, or else a spoken word of that name.
    void PlayEffectSound(std::string_view clip);
    /// A spoken word, or else an effect of that name.
    void PlayGameplaySound(std::string_view clip);
    void playSuggestion(int id);
    void PlaySpeechSound(std::string_view clip) { playNamed(clip, listSpeechSnd, SpeechSoundSource); }
    void playSpeechSound(int id);
    void PlayBackgroundSound(std::string_view clip);
    void playParralaxEffect(std::string_view clip) { playNamed(clip, listParralaxEffect, ParralaxEffect); }
    void PauseBackgroundSound(bool isPause);

    /// The switch for all sound.
    bool isEnableMusic() const { return _enableMusic; }
    void setEnableMusic(bool isOn);
    /// The switch for the music.
    bool isEnableBGM() const { return _enableBgMusic; }
    void setEnableBGM(bool isOn);

    static inline Ref<SoundManagerVorn> instance;

    Ref<AudioChannel> SpeechSoundSource;
    Ref<AudioChannel> BackgroundSoundSource;
    Ref<AudioChannel> EffectSoundSource;
    Ref<AudioChannel> GameplaySoundSource;
    Ref<AudioChannel> ParralaxEffect;
    List<Sound> listSpeechSnd; ///< The whole sentence, for each answer.
    List<Sound> listBackgroundSnd;
    List<Sound> listEffectSnd;
    List<Sound> listSuggestionSnd; ///< The word alone, for each answer.
    List<Sound> listParralaxEffect;

private:
    void onCreate() override { instance = this; }

    /// Tells whether the list has such a clip.
    bool playNamed(std::string_view name, const List<Sound>& clips, Ref<AudioChannel> channel) const;
    void playMusicIfOn() const;

    bool _enableMusic = true;
    bool _enableBgMusic = true;
};

/// Gives a button its sound: bind the tap to `onClick`.
class SoundButton final : public Component {
public:
    static void describe(Schema& schema);

    void onClick() { SoundManagerVorn::instance->PlayEffectSound(soundName); }

    std::string soundName = "Button";
};

} // namespace lessons
