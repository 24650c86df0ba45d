/*
 * Sets up its displayed player unopened and out of sight, opens the clip through `callAgain`, by
 * stream or from storage, and asks for the hand hint after the clip has ended. `Repeat` relies on
 * the player that `onCreate` has set up.
 */
#include "vocabulary/video/video.h"

#include "core/config.h"
#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(video, "video");
ENGINE_COMPONENT(video, "com.common.videoControl.video");

void video::describe(Schema& schema) {
    schema.optional("subvideo", &video::subvideo);
    schema.optional("folder", &video::folder);
    schema.optional("isloop", &video::isloop);
    schema.optional("isNone", &video::isNone);
    schema.operation("callAgain", &video::callAgain);
    schema.operation("Repeat", &video::Repeat);
}

void video::onCreate() {
    useDisplayedPlayer();
    player->location = VideoPlayer::Location::Address;
    player->path = PathCall();
    player->autoOpen = false; // Whether and from where the clip is opened is for `callAgain` to say.
    player->loop = isloop;
    // Scale 0 keeps the panel out of sight while its node stays active; the delayed call below
    // brings it back.
    player->node().setLocalScale(0);
    after(config::Delay, [this] {
        player->node().setLocalScale(1);
        listenToPlayer();
    });
}

void video::Start() {
    if (isNone) {
        run(callAgain());
    }
}

std::string video::PathCall() {
    // No separator is added: "video" and "/cat.mp4" give the server's url followed by
    // "video/cat.mp4".
    path = concat(*config::url, folder, subvideo);
    return path;
}

Routine video::callAgain() {
    if (config::IsVideoOnline) {
        PathCall();
        stream(folder + subvideo);
    } else {
        co_await playStored(folder + subvideo);
    }
}

void video::Repeat() {
    player->node().setLocalScale(1);
    run(callAgain());
}

void video::onPlaybackFinished() {
    after(config::MOVE, [] { dispatch(LearnEvent::VOCABS, "MOVEHAND"); });
}

} // namespace lessons
