#pragma once

#include "core/sound/SoundService.h"
#include "engine/video/VideoPlayer.h"

namespace lessons {

/// A lesson's music, narration and effects: three channels and numbered lists of clips. A new clip always cuts off the
/// one that its channel is playing.
class SoundMain final : public AnnouncingSoundService {
public:
    /// Where lessons keep their usual effects in `clipEffects`.
    enum Effect { kRight, kWrong, kStart, kFlash, kStar = 5, kBurst, kGameOver, kArrow };

    static void describe(Schema& schema);

    void SoundBG(int number) { audioBackGround->playClip(clipBGs[number]); }
    /// The -1 of `readSound` plays nothing.
    void playbegin(int number);
    void SoundContentEnd(int number) { audioContent->playClip(contentEnds[number]); }
    void SoundEffect(int number) { audioEffect->playClip(clipEffects[number]); }

    /// The last index of the word, or -1.
    static int readSound(std::string_view word, const List<std::string>& words);
    /// False silences the video player below this node, if there is one; true gives it its voice back.
    void TurnOff(bool isOff);
    /// Despite its name, unmutes everything. The buttons keep their faces and nobody is told.
    void turnOffSound();

    Ref<AudioChannel> audioBackGround;
    Ref<AudioChannel> audioEffect;
    Ref<AudioChannel> audioContent;
    List<Sound> clipBGs;       ///< The first plays from the start.
    List<Sound> contentBegins; ///< Opening narrations.
    List<Sound> contentEnds;   ///< Closing narrations.
    List<Sound> clipEffects;

private:
    void onCreate() override;
    List<Ref<AudioChannel>> channels() const override { return {audioBackGround, audioEffect, audioContent}; }
    void onSwitched(bool isOn) override;

    Ref<VideoPlayer> mediaplayer;
};

} // namespace lessons
