/*
 * Brings a clip to the player by one of three ways, which all end in `open`. That is where the
 * path is checked and the address built; a refused path goes to `giveUp`, which reports an error
 * in the player's place. The way through storage waits for a download, so it checks afterwards
 * that its component still exists and that `link` still names the same clip.
 */
#include "vocabulary/video/LessonVideo.h"

#include "core/config.h"
#include "delivery/Download.h"
#include "engine/net/storage.h"
#include "engine/video/VideoDisplay.h"

namespace lessons {

using Location = VideoPlayer::Location;

void LessonVideo::usePlayer(Ref<VideoPlayer> chosen) {
    player = chosen;
    player->autoOpen = true;
    player->autoStart = true;
}

void LessonVideo::useDisplayedPlayer() {
    usePlayer(get<VideoDisplay>()->player);
}

// Any event but `Started` counts as the end, so an error reaches `onPlaybackFinished` too.
// `player` must be set before this.
void LessonVideo::listenToPlayer() {
    player->events.connect(this, [this](VideoPlayer::Event event) {
        if (event == VideoPlayer::Event::Started) {
            onPlaybackStarted();
        } else if (!player->loop) { // Nobody waits for the end of a looping clip, not even of a broken one.
            onPlaybackFinished();
        }
    });
}

void LessonVideo::closePlayer() {
    // A component can be hidden before it has taken a player.
    if (player) {
        player->close();
    }
}

Routine LessonVideo::Downloadurl() {
    const Ref<LessonVideo> self = this;
    // `link` can change during the download. If "u1/b.mp4" is asked for while "u1/a.mp4" is being
    // stored, the first routine finds another `link` and stops, and only b plays.
    const std::string clip = link;
    // The qualified call bypasses overrides: `SynVideo` has one that expects an entry with "|",
    // and would refuse a finished clip path.
    co_await LessonVideo::downloadvideo(clip);
    if (self && link == clip) {
        co_await playDownloadurl(clip);
    }
}

Routine LessonVideo::downloadvideo(std::string clip) {
    if (clip.find('/') == std::string::npos) {
        logError(location(), ": the clip \"", clip, "\" names no folder");
        co_return;
    }
    co_await Download::intoStorage(clip);
}

Routine LessonVideo::playDownloadurl(std::string clip) {
    open(Location::Storage, clip);
    co_return;
}

void LessonVideo::stream(const std::string& clip) {
    open(Location::Address, clip);
}

Routine LessonVideo::playStored(std::string clip) {
    link = std::move(clip);
    co_await Downloadurl();
}

Routine LessonVideo::playFromAnywhere(std::string clip, bool prefersServer) {
    if (config::IsVideoOnline) {
        open(prefersServer ? Location::Address : Location::Packaged, clip);
    } else {
        co_await playStored(std::move(clip));
    }
}

void LessonVideo::open(Location from, const std::string& clip) {
    // Storage mirrors the server, so a path that stays inside the one stays inside the other.
    const auto confined = storage::relativePath(clip);
    if (!confined) {
        giveUp();
        return;
    }
    player->open(from, from == Location::Address ? *config::url + *confined : *confined);
}

void LessonVideo::giveUp() {
    // Closed at once, so that the previous clip does not play on in place of the refused one.
    player->close();
    after(0, [this] {
        // If another clip was opened in the meantime, the error would wrongly end that one.
        if (!player->isOpen()) {
            player->events.emit(VideoPlayer::Event::Error);
        }
    });
}

} // namespace lessons
