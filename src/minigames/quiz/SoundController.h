#pragma once

#include "minigames/quiz/ManualSingletonMono.h"

namespace lessons {

struct SoundInfo {
    static void describe(Schema& schema);

    Sound Audio;
    float Volume = 1;
};

/// The quiz player's channels and the sounds that all its games share. It outlives the games.
class SoundController final : public ManualSingletonMono<SoundController> {
public:
    static void describe(Schema& schema);

    /// Once, over whatever `FxSound` is playing.
    void PlaySound(Sound clip, float volume = 1);
    void stopAll();

    Ref<AudioChannel> MusicSoundBg;
    Ref<AudioChannel> FxSound; ///< Effects and voices.
    Ref<AudioChannel> OtherSound;
    SoundInfo True;
    SoundInfo False;
    SoundInfo Fireworks;
    SoundInfo Twinkle;
};

struct SoundExt {
    static void PlaySound(const SoundInfo& info);
};

} // namespace lessons
