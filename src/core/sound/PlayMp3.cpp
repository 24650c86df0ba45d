/*
 * Chooses a music track, streams it or stores it first, and plays it on the node's video player.
 * begin and SoundBg set link and start a routine; both routines end in open, which loads the track
 * and then listens for the sound event. From there On pauses and resumes the player until onHide
 * stops listening.
 */
#include "core/sound/PlayMp3.h"

#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "delivery/Download.h"

namespace lessons {

ENGINE_COMPONENT(PlayMp3, "PlayMp3");

void PlayMp3::describe(Schema& schema) {
    schema.rank(Rank::Service);
    schema.optional("urls", &PlayMp3::urls);
    schema.optional("isMute", &PlayMp3::isMute);
    schema.operation("begin", &PlayMp3::begin);
    schema.operation("SoundBg", &PlayMp3::SoundBg);
    schema.operation("setVolume", &PlayMp3::setVolume);
}

void PlayMp3::onCreate() {
    // Must come before getOrAdd, after which a player would be found in either case and no track
    // would loop.
    addedPlayer_ = !get<VideoPlayer>();
    player = node().getOrAdd<VideoPlayer>();
    player->open(VideoPlayer::Location::Packaged, "intro.mp4");
    ShuffleArray::ShuffleString(urls);
}

void PlayMp3::onHide() {
    stopListening(LearnEvent::EVENTSOUND, &PlayMp3::On);
}

void PlayMp3::begin() {
    url = ShuffleArray::ShuffleString(urls).front();
    // For song.mp3 this gives mp3/bg/song.mp3, used both as the tail of the server address and as
    // the name in storage.
    link = path + url;
    setVolume(config::volume);
    if (!isMute) {
        run(config::IsVideoOnline ? downloadThenPlay(link) : stream(link));
    }
}

void PlayMp3::beginOn(const Node& page) {
    if (const auto music = page.childCount() > 0 ? page.child(0).get<PlayMp3>() : nullptr) {
        music->begin();
    }
}

void PlayMp3::SoundBg() {
    link = "mp3/bgvocab/town_secretl.mp3";
    run(config::IsVideoOnline ? stream(link) : downloadThenPlay(link));
}

void PlayMp3::On(const Payload& event) {
    if (event.text() == "ON") {
        player->play();
    } else if (event.text() == "OFF") {
        player->pause();
    }
}

// The track is taken by value, so a later change of link cannot alter it while the routine is
// suspended.
Routine PlayMp3::stream(std::string track) {
    co_await nextFrame();
    co_await open(VideoPlayer::Location::Address, *config::url + track);
}

Routine PlayMp3::downloadThenPlay(std::string track) {
    co_await Download::intoStorage(track);
    co_await open(VideoPlayer::Location::Storage, track);
}

Routine PlayMp3::open(VideoPlayer::Location from, std::string file) {
    if (addedPlayer_) {
        player->loop = true;
    }
    player->open(from, std::move(file));
    co_await nextFrame();
    listen(LearnEvent::EVENTSOUND, &PlayMp3::On);
}

} // namespace lessons
