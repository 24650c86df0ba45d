#pragma once

#include "vocabulary/video/LessonVideo.h"

namespace lessons {

/// The closing video of a vocabulary lesson, played on the scene's shared "MediaPlayer". The host is told at its end.
/// Unlike its relatives, it streams while `config::IsVideoOnline` is off and stores the clip while it is on.
class WinVideo final : public LessonVideo {
public:
    WinVideo() { link = "video/intro/kid3end.mp4"; }
    static void describe(Schema& schema);

private:
    void onStart() override { run(play()); }
    void onPlaybackFinished() override;

    Routine play();
};

} // namespace lessons
