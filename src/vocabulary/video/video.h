#pragma once

#include "vocabulary/video/LessonVideo.h"

namespace lessons {

/// The video panel of a vocabulary card or a result board. It appears half a second after its creation, and a second
/// after its clip has ended it asks for the hand hint, with "MOVEHAND" on `VOCABS`.
class video final : public LessonVideo {
public:
    static void describe(Schema& schema);

    /// Brings `path` up to date, and returns it.
    std::string PathCall();
    /// Plays `folder` + `subvideo` in place of what is playing.
    Routine callAgain();
    /// Plays the clip if it is one that plays unasked.
    void Start();
    /// Shows the panel and plays its clip from the start.
    void Repeat();

    std::string subvideo; ///< Begins with "/".
    std::string folder = "video";
    std::string path; ///< The clip's address on the server.
    bool isloop = true;
    bool isNone = true; ///< Plays unasked when the component starts.

private:
    void onCreate() override;
    void onStart() override { Start(); }
    void onHide() override { closePlayer(); }
    void onPlaybackFinished() override;
};

} // namespace lessons
