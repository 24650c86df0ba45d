/*
 * Plays a single clip on the display's player and turns its end into an event for the lesson.
 * Player and listener are set up on creation, so they are ready when `onStart` runs `Begin`.
 */
#include "vocabulary/video/LoadVideo.h"

#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(LoadVideo, "LoadVideo");
ENGINE_COMPONENT(LoadVideo, "com.common.videoControl.games.LoadVideo");

void LoadVideo::describe(Schema& schema) {
    schema.optional("subvideo", &LoadVideo::subvideo);
    schema.optional("isCallServer", &LoadVideo::isCallServer);
    schema.optional("tran", &LoadVideo::tran);
    schema.operation("Begin", &LoadVideo::Begin);
}

void LoadVideo::onCreate() {
    useDisplayedPlayer();
    listenToPlayer();
}

Routine LoadVideo::Begin() {
    co_await playFromAnywhere(subvideo, isCallServer);
}

// Also reached when the clip fails, so the lesson moves on then too.
void LoadVideo::onPlaybackFinished() {
    dispatch(LearnEvent::BALLONSBOOM, "Finish");
}

} // namespace lessons
