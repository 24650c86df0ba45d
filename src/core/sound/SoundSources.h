#pragma once

#include "core/sound/SoundService.h"

namespace lessons {

/// A row of channels, none of which is ever cut off: a clip starts only on a channel that is idle. Its mute buttons
/// are `LearnClickSound`s named "allon", "alloff", "bgon" and "bgoff".
class SoundSources final : public AnnouncingSoundService {
public:
    /// What the first channels are for. Those after them carry further effects.
    enum Channel { kMusic, kEffects, kReading };

    static void describe(Schema& schema);

    void playbegin(int channel, Sound clip);
    /// Sets the clip now, and starts the channel after `delay` seconds if it is idle then. Should another clip be set
    /// on the channel meanwhile, the channel starts with that one, and this one, never heard, is traced as "replaced".
    void SoundRead(int channel, Sound clip, float delay);
    void offAllSound(bool isoff) { muteChannels(isoff); }
    /// Starts the clip as soon as the channel is idle, and never over another. For a spoken clip that is due on a
    /// channel that the lesson has only just filled, where no sensible clip could end in time. A clip that is still
    /// waiting when the scene goes is traced as "dropped".
    void playWhenIdle(int channel, Sound clip);
    /// As `playWhenIdle`, from `delay` seconds on. The clip is not set on the channel until it starts, so no clip set
    /// meanwhile takes its place: for a spoken clip due on a channel that the lesson may fill before it.
    void playWhenIdle(int channel, Sound clip, float delay);
    /// As `playWhenIdle`, and not while channel `readOn` still plays `reading` either: for a clip that answers what
    /// another channel reads, and is not to be heard over it.
    void playAfterReading(int channel, Sound clip, int readOn, Sound reading);

    List<Ref<AudioChannel>> soundSources;
    Ref<AudioChannel> audioSouce; ///< The default channel: the first, once the scene has started.

private:
    /// What a clip that waits for its channel waits for besides: nothing, when its clip is empty.
    struct Reading {
        int channel = 0;
        Sound clip;
    };

    void onCreate() override;
    void onStart() override;
    List<Ref<AudioChannel>> channels() const override { return soundSources; }

    void onCommand(const Payload& command);
    void startDue(int channel, const Sound& due);
    void startIfIdle(int channel);
    void playWhenFree(int channel, Sound clip, Reading awaited);
    bool isFree(int channel, const Reading& awaited) const;
    Routine awaitChannel(int channel, Sound clip, Reading awaited);
};

} // namespace lessons
