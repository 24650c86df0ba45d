#pragma once

#include "vocabulary/video/LessonVideo.h"

namespace lessons {

/// Plays the one clip that a lesson names, and sends "Finish" on `BALLONSBOOM` at its end.
class LoadVideo final : public LessonVideo {
public:
    static void describe(Schema& schema);

    /// Plays `subvideo` in place of what is playing. The component does so itself when it starts.
    Routine Begin();

    std::string subvideo;      ///< The clip path.
    bool isCallServer = false; ///< With `config::IsVideoOnline`: the server's clip, not the packaged one.
    Ref<Node> tran;            ///< Kept for the caller.

private:
    void onCreate() override;
    void onStart() override { run(Begin()); }
    void onHide() override { closePlayer(); }
    void onPlaybackFinished() override;
};

} // namespace lessons
