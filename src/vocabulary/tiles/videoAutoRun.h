#pragma once

#include "vocabulary/video/LessonVideo.h"

namespace lessons {

/// A video tile: it opens its clip on the player that all tiles share, and closes that player when it is hidden.
class videoAutoRun final : public LessonVideo {
public:
    static void describe(Schema& schema);

    /// Takes the player that the tile's display shows, and plays the clip.
    void Begin();
    /// Plays `folder` + `subvideo` in place of what is playing.
    Routine callAgain();
    /// The clip's address on the server.
    std::string PathCall() const;

    std::string subvideo; ///< Begins with "/".
    std::string folder = "video";

private:
    void onStart() override;
    void onHide() override { closePlayer(); }
};

} // namespace lessons
