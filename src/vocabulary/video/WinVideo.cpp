/*
 * Borrows the scene's shared player for the closing clip, opens it by download or by stream as the
 * config says, and reports to the host once playback has finished.
 */
#include "vocabulary/video/WinVideo.h"

#include "core/Brige.h"
#include "core/config.h"
#include "engine/scene/Scenes.h"
#include "engine/video/VideoDisplay.h"

namespace lessons {

ENGINE_COMPONENT(WinVideo, "WinVideo");
ENGINE_COMPONENT(WinVideo, "com.common.videoControl.vocabs.WinVideo");

void WinVideo::describe(Schema& schema) {
    schema.optional("link", &WinVideo::link);
}

Routine WinVideo::play() {
    // The lookup runs a frame after the start, so a player node that turns up within that frame is
    // still found.
    co_await nextFrame();
    const Ref<Node> shared = scenes().findNode("MediaPlayer");
    if (!shared || !shared->get<VideoPlayer>()) {
        logWarning(location(), ": the scene has no \"MediaPlayer\" to play the closing video");
        co_return;
    }
    usePlayer(shared->get<VideoPlayer>());
    get<VideoDisplay>()->player = player;
    // The host hears from `onPlaybackFinished`, so the clip has to come to an end.
    player->loop = false;
    if (config::IsVideoOnline) {
        co_await Downloadurl();
    } else {
        stream(link);
    }
    listenToPlayer();
}

void WinVideo::onPlaybackFinished() {
    tellHost(*this, config::Delay);
}

} // namespace lessons
