/*
 * Passes a component's commands on to one Playback object, which exists exactly while something is
 * open; without it the commands do nothing and the queries give false or 0. Opening swaps that
 * object for a new one, playing and pausing set whether it wants to play, and each frame steps it
 * and passes on at most one event.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/video/Playback.h"

namespace engine {

ENGINE_COMPONENT(VideoPlayer, "VideoPlayer");

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("location", &VideoPlayer::location).choices("packaged storage address");
    schema.optional("path", &VideoPlayer::path);
    schema.optional("autoOpen", &VideoPlayer::autoOpen);
    schema.optional("autoStart", &VideoPlayer::autoStart);
    schema.optional("loop", &VideoPlayer::loop);
    schema.optional("volume", &VideoPlayer::volume);
    schema.optional("muted", &VideoPlayer::muted);
    schema.operation("play", &VideoPlayer::play);
    schema.operation("pause", &VideoPlayer::pause);
    schema.operation("stop", &VideoPlayer::stop);
    schema.operation("rewind", &VideoPlayer::rewind);
    schema.operation("close", &VideoPlayer::close);
}

void VideoPlayer::open(Location from, std::string file, bool startWhenReady) {
    location = from;
    path = std::move(file);
    // The old playback lives until this call returns, so that the new one can take over its
    // picture first.
    const auto previous = std::exchange(playback_, std::make_unique<Playback>(*this));
    playback_->wantsToPlay = startWhenReady;
    if (previous) {
        playback_->takePictureOf(*previous);
    }
}

void VideoPlayer::play() {
    if (playback_) {
        // Once the end is reached, wanting to play is not enough: the playback is rewound first.
        if (playback_->hasEnded()) {
            playback_->rewind();
        }
        playback_->wantsToPlay = true;
    }
}

void VideoPlayer::pause() {
    if (playback_) {
        playback_->wantsToPlay = false;
        playback_->hush();
    }
}

void VideoPlayer::stop() {
    pause();
    rewind();
}

void VideoPlayer::rewind() {
    if (playback_) {
        playback_->rewind();
    }
}

void VideoPlayer::close() {
    playback_.reset();
}

bool VideoPlayer::isOpen() const {
    return playback_ != nullptr;
}

bool VideoPlayer::isPlaying() const {
    return playback_ && playback_->isRunning();
}

float VideoPlayer::duration() const {
    return playback_ ? static_cast<float>(playback_->duration()) : 0;
}

float VideoPlayer::secondsPlayed() const {
    return playback_ ? static_cast<float>(playback_->seconds()) : 0;
}

void VideoPlayer::onStart() {
    // Something that code opened before the start is kept.
    if (autoOpen && !path.empty() && !isOpen()) {
        open(location, path, autoStart);
    }
}

void VideoPlayer::onFrame() {
    if (const auto event = playback_ ? playback_->step() : std::nullopt) {
        // Closing comes before the event goes out, so a listener finds `isOpen()` false and can
        // open another file that is not closed again behind it.
        if (event == Event::Error) {
            close();
        }
        events.emit(*event);
    }
}

void VideoPlayer::onHide() {
    // Unlike `pause`, this leaves `wantsToPlay` as it is.
    if (playback_) {
        playback_->hush();
    }
}

void VideoPlayer::onDestroy() {
    close();
}

} // namespace engine
