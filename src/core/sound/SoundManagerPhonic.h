#pragma once

#include "core/sound/SoundService.h"

namespace lessons {

/// The sound of a phonics game: one channel for music, and one that words, verdicts and effects share.
class SoundManagerPhonic final : public SoundService {
public:
    static void describe(Schema& schema);

    void SoundBG(int number) { audioBackGround->playClip(clipBackGrounds[number]); }
    void SoundSub(int number) { audioEffect->playClip(clipEffects[number]); }
    void SoundResult(int number) { audioEffect->playClip(soundResults[number]); }
    void SoundCheck(int number) { audioEffect->playClip(checkSounds[number]); }

    Ref<AudioChannel> audioBackGround;
    Ref<AudioChannel> audioEffect;
    /// The loop that plays from the start; then right, wrong, introduction, rollover, effect, firework and finish.
    List<Sound> clipBackGrounds;
    List<Sound> checkSounds; ///< Right, wrong, introduction and firework.
    List<Sound> clipEffects;
    List<Sound> soundResults; ///< The words.

private:
    void onCreate() override;
    List<Ref<AudioChannel>> channels() const override { return {audioBackGround, audioEffect}; }
};

} // namespace lessons
