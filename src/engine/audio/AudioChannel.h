#pragma once

#include "engine/assets/Sound.h"
#include "engine/scene/Node.h"

namespace engine {

class ClipVoice;

/// Plays one clip at a time, plus overlapping one-shots. It follows the clips' lengths even when it is muted or there
/// is no sound device. A hidden or disabled channel stops and does not start. An empty clip plays nothing.
class AudioChannel final : public Component {
public:
    static void describe(Schema& schema);

    /// Starts `clip` from its beginning, in place of the clip that is playing.
    void play();
    /// Sets `clip` and starts it.
    void playClip(Sound sound);
    /// Sounds over whatever is playing and leaves `clip` alone.
    void playOneShot(Sound sound, float volumeScale = 1);
    void stop();
    void pause();
    void resume();
    /// One-shots count; a paused channel is not playing.
    bool isPlaying() const;
    /// How far the clip has played.
    float secondsPlayed() const;
    /// The name of the clip or one-shot that sounds now, the latest first; empty when none does.
    std::string playingName() const;

    Sound clip; ///< Setting it does not cut what is playing.
    float volume = 1;
    bool loop = false;
    bool muted = false;
    bool playOnShow = false;

private:
    void onShow() override;
    void onHide() override;
    std::shared_ptr<ClipVoice> start(const Sound& sound, float volumeScale, bool mayLoop);
    bool canPlay() const;
    void setPaused(bool paused);

    std::shared_ptr<ClipVoice> clipVoice_;
    std::vector<std::shared_ptr<ClipVoice>> voices_; ///< The clip's and the one-shots'.
};

// All of the player's sound, videos included. Sound runs in real time: stopping game time does not stop it.
namespace sound {
void setPaused(bool paused);
bool isPaused();
void setVolume(float volume);
float volume();
} // namespace sound

} // namespace engine
