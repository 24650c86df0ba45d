#pragma once

#include "core/Prelude.h"
#include "engine/video/VideoPlayer.h"

namespace lessons {

/// What all the videos of a lesson share: a clip, named by its path below the content server's root, is streamed,
/// opened from the packaged files, or stored once and played from storage.
///
/// A clip that cannot be played is logged and counts as one that has ended, so no lesson waits for it in vain. The
/// routines may be run by another component, and outlive this one.
class LessonVideo : public Component {
public:
    /// Stores `link` if need be, and plays it unless another clip was asked for meanwhile.
    Routine Downloadurl();
    /// Makes sure that the clip is in storage.
    virtual Routine downloadvideo(std::string clip);
    Routine playDownloadurl(std::string clip);

    Ref<VideoPlayer> PlayingPlayer() const { return player; }

    Ref<VideoPlayer> player;
    std::string link; ///< The clip that was last asked for from storage.

protected:
    /// Drives that player from now on, and has it start whatever it opens.
    void usePlayer(Ref<VideoPlayer> chosen);
    /// The same, with the player that the display on this node shows.
    void useDisplayedPlayer();
    /// From now on the two hooks below are called.
    void listenToPlayer();
    void closePlayer();

    void stream(const std::string& clip);
    Routine playStored(std::string clip);
    /// The stored copy; or, while `config::IsVideoOnline` is set, the server's or the packaged one.
    Routine playFromAnywhere(std::string clip, bool prefersServer);
    /// Ends a clip that cannot even be asked for, as the player would: later, never inside this call.
    void giveUp();

    virtual void onPlaybackStarted() {}
    virtual void onPlaybackFinished() {}

private:
    void open(VideoPlayer::Location from, const std::string& clip);
};

} // namespace lessons
