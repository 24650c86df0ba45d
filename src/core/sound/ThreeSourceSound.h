#pragma once

#include "core/sound/SoundService.h"

namespace lessons {

/// Three channels (music, effects, the spoken content) with numbered lists of clips. A new clip cuts off the one that
/// its channel is playing. Each lesson that has one says, in `SoundHabits`, what its two buttons mute and when it sets
/// itself up.
class ThreeSourceSound : public AnnouncingSoundService {
public:
    /// What each mute button silences.
    enum class MuteScope {
        kAllAndMusic, ///< The "all" button every channel, the music button the music.
        kMusicAndAll, ///< The music button every channel, the "all" button the spoken content alone.
    };
    struct SoundHabits {
        MuteScope scope = MuteScope::kAllAndMusic;
        bool setsUpAtCreation = false; ///< Shows the "on" faces (and starts the music) at creation, not at the start.
        bool startsMusic = true;       ///< Plays the first background clip as it sets up; otherwise the lesson does.
        bool announces = false;        ///< Tells the lesson's bus when a button has acted.
    };

    static void describe(Schema& schema);

    void SoundBG(int number) { audioBackGround->playClip(clipBackGrounds[number]); }
    void SoundSub(int number) { audioEffect->playClip(clipEffects[number]); }
    void SoundMain(int number) { audioContent->playClip(clipContents[number]); }
    void soundReadResult(int number) { audioContent->playClip(clipResults[number]); }
    void soundRollOver() { SoundSub(0); }

    Ref<AudioChannel> audioBackGround;
    Ref<AudioChannel> audioEffect;
    Ref<AudioChannel> audioContent;
    List<Sound> clipBackGrounds; ///< The first is the one that plays as the manager sets up.
    List<Sound> clipEffects;
    List<Sound> clipContents;
    List<Sound> clipResults;

protected:
    explicit ThreeSourceSound(SoundHabits habits) : habits_(habits) {}

private:
    void onCreate() override;
    void onStart() override;
    List<Ref<AudioChannel>> channels() const override { return {audioBackGround, audioEffect, audioContent}; }
    List<Ref<AudioChannel>> mutedByAll() const override;
    List<Ref<AudioChannel>> mutedByMusic() const override;
    void onSwitched(bool isOn) override;
    void setUp();

    SoundHabits habits_;
};

} // namespace lessons
