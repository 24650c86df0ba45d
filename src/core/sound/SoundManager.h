#pragma once

#include "core/sound/SoundService.h"

namespace lessons {

/// The three channels of the dialogue lessons, with numbered lists of clips. A new clip cuts off the one that its
/// channel is playing.
class SoundManager final : public AnnouncingSoundService {
public:
    static void describe(Schema& schema);

    void SoundBG(int number) { audioBackGround->playClip(clipBackGrounds[number]); }
    void SoundSub(int number) { audioEffect->playClip(clipEffects[number]); }
    void SoundMain(int number) { audioContent->playClip(clipContents[number]); }
    void soundReadResult(int number) { audioContent->playClip(clipResults[number]); }
    void soundRollOver() { SoundSub(0); }

    Ref<AudioChannel> audioBackGround;
    Ref<AudioChannel> audioEffect;
    Ref<AudioChannel> audioContent;
    List<Sound> clipBackGrounds; ///< The first plays from the start.
    List<Sound> clipEffects;
    List<Sound> clipContents;
    List<Sound> clipResults;

private:
    void onStart() override;
    List<Ref<AudioChannel>> channels() const override { return {audioBackGround, audioEffect, audioContent}; }
};

} // namespace lessons
