#pragma once

#include "core/Prelude.h"

namespace lessons {

namespace com::common::SoundManager {

/// The one player of music and effects in a picture book or a mini-game. Its clips sound over one another.
class SoundManagerHalk final : public Component {
public:
    static void describe(Schema& schema);

    /// By a clip's name or number in `clipFx`. One that is not there plays nothing.
    void PlayFxSound(std::string_view nameClip);
    void PlayFxSound(int idClip, float volume = 1);
    void PlayClip(Sound clip, float volume = 1) { musicSource->playOneShot(std::move(clip), volume); }

    void StopMusic() { musicSource->stop(); }
    void StopfxMusic() { fxSource->stop(); }
    /// Scenes may bind it; it stops nothing.
    void StopAudio() {}
    void PauseFxAndMusic();
    /// Resumes only what was playing at the last pause.
    void PlayFxAndMusic();

    /// The first that was created. A second one removes itself while this one lives.
    static inline Ref<SoundManagerHalk> instance;

    Ref<AudioChannel> musicSource;
    Ref<AudioChannel> fxSource;
    List<Sound> clipFx;

private:
    void onCreate() override;

    bool boolPlayingFxSource = false;
    bool boolPlayingMusicSource = false;
};

} // namespace com::common::SoundManager

using com::common::SoundManager::SoundManagerHalk;

} // namespace lessons
