#include "engine/video/Playback.h"

#include "engine/World.h"
#include "engine/time/Clock.h"
#include "platform/Error.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Event = VideoPlayer::Event;
using Location = VideoPlayer::Location;

constexpr double kStep = 1.0 / kFramesPerSecond;
constexpr double kSlackSeconds = 1e-4;
/// Music starts once this much has come: a few seconds of it.
constexpr std::size_t kMusicHeadStart = 48 * 1024;
/// The share of its distance from the sound that the clock makes up in a frame.
constexpr double kCatchUp = 0.03;
/// After a longer time without drawing, seeking is quicker than decoding all that was missed.
constexpr double kLongestGapSeconds = 1;

/// Notices a simulated clock, under which nothing may depend on how fast a decoder is.
class Pacing final : public System {
public:
    bool settle() override {
        simulated = true;
        return true;
    }

    bool simulated = false;
};

bool isSimulated() {
    return systemOf<Pacing>().simulated;
}

platform::Services& services() {
    return World::current().services();
}

void throwIfFailed(platform::TrackReader* reader) {
    if (const std::string failure = reader != nullptr ? reader->failure() : ""; !failure.empty()) {
        if (reader->refusedTheFile()) {
            throw platform::Refusal(failure);
        }
        throw platform::Error(failure);
    }
}

} // namespace

Playback::Playback(VideoPlayer& player)
    : player_(player), location_(player.location), path_(player.path), openedIn_(gameClock().frame()) {
    systemOf<Pacing>();
    if (location_ == Location::Address) {
        request_.emplace(path_);
        file_ = std::make_shared<platform::MediaFile>();
    }
}

Playback::~Playback() {
    rewind();
}

std::optional<Event> Playback::step() {
    if (gameClock().frame() == openedIn_) {
        return std::nullopt;
    }
    try {
        return advance();
    } catch (const platform::Error& failure) {
        logWarning("Cannot play \"", path_, "\": ", failure.what());
        // A file that its header or its decoders refused would stand in the way of every later download. One whose
        // decoder could not start, say for want of memory, may well play at the next launch, and stays.
        if (location_ == Location::Storage && dynamic_cast<const platform::Refusal*>(&failure) != nullptr) {
            services().storage->remove(path_);
        }
        return Event::Error;
    }
}

std::optional<Event> Playback::advance() {
    if (!load() || !wantsToPlay || mixer().paused || !decodersAreReady()) {
        hush();
        return std::nullopt;
    }
    if (voice_) {
        voice_->state = Voice::State::Playing;
    }
    if (!std::exchange(started_, true)) {
        trace("video", path_.substr(path_.rfind('/') + 1));
        return Event::Started;
    }

    place_.seconds += pace();
    if (duration_ == 0 || place_.seconds + kSlackSeconds < duration_) {
        return std::nullopt;
    }
    if (player_.loop) {
        place_ = {place_.play + 1, std::fmod(std::max(place_.seconds - duration_, 0.0), duration_)};
        return std::nullopt;
    }
    place_.seconds = duration_;
    wantsToPlay = false;
    ended_ = true;
    hush();
    if (pictures_) {
        readPictures();
        showsLastPicture_ = showsOwnPicture_;
    }
    letDecodersGo();
    return Event::Finished;
}

bool Playback::load() {
    if (duration_ > 0) {
        return true;
    }
    if (!file_) {
        file_ = std::make_shared<platform::MediaFile>(
            location_ == Location::Packaged ? *services().packaged : *services().storage, path_);
    }
    if (request_ && !receive()) {
        loaded_ = received_ >= kMusicHeadStart && file_->isMusic();
        return loaded_;
    }
    if (!finding_) {
        finding_.emplace([file = file_] {
            const double seconds = file->seconds();
            return Facts{seconds, file->disagreesWithItself(), file->isMusic(), file->hasSound()};
        });
        // However quick the work, it is looked for only in the next frame, so that a simulated clock finds it there.
        return loaded_;
    }
    if (!finding_->isDone()) {
        return loaded_; // Music that streams plays on meanwhile.
    }
    const Facts facts = std::exchange(finding_, std::nullopt)->take();
    duration_ = facts.seconds;
    if (facts.disagreesWithItself && location_ == Location::Storage) {
        logWarning("\"", path_, "\" states another length than its frames have, and is removed from storage");
        services().storage->remove(path_);
    }
    hasPicture_ = !facts.isMusic;
    hasSound_ = facts.hasSound;
    loaded_ = true;
    return true;
}

bool Playback::receive() {
    if (request_->isDone() && !request_->succeeded()) {
        throw platform::Error(request_->error());
    }
    const std::string_view body = request_->bodySoFar();
    file_->append(body.substr(std::exchange(received_, body.size())));
    if (!request_->isDone()) {
        return false;
    }
    file_->complete();
    request_.reset();
    return true;
}

bool Playback::decodersAreReady() {
    if (!started_ && !voice_ && hasSound_ && mixer().isAudible()) {
        voice_ = std::make_shared<TrackVoice>(player_, services().codecs, file_);
        voice_->waitsForDecoder = isSimulated();
        mixer().add(voice_);
    }
    if (voice_) {
        voice_->duration = duration_;
        throwIfFailed(&voice_->reader);
    }
    throwIfFailed(pictures_.get());
    if (isSimulated()) {
        return true;
    }
    if (!started_ && watched_ && hasPicture_) {
        readPictures();
        if (!showsOwnPicture_ && pictures_->isBehind()) {
            return false;
        }
    }
    return !voice_ || !voice_->reader.isBehind();
}

double Playback::pace() const {
    if (!voice_ || isSimulated() || !mixer().isAudible()) {
        return kStep;
    }
    const double ahead = voice_->secondsRead() - mixer().latencySeconds() - (totalSeconds() + kStep);
    return kStep + std::clamp(ahead * kCatchUp, -kStep / 2, kStep);
}

void Playback::hush() {
    if (voice_) {
        voice_->state = Voice::State::Paused;
    }
}

void Playback::rewind() {
    letDecodersGo();
    place_ = {};
    started_ = false;
    ended_ = false;
    showsLastPicture_ = false;
}

void Playback::letDecodersGo() {
    if (voice_) {
        std::exchange(voice_, nullptr)->state = Voice::State::Stopped;
    }
    pictures_.reset();
}

Surface* Playback::picture() {
    watched_ = true;
    if (loaded_ && !hasPicture_) {
        return nullptr;
    }
    if (loaded_ && !showsLastPicture_) {
        readPictures();
        if (ended_ && showsOwnPicture_) { // It ended unseen.
            showsLastPicture_ = true;
            letDecodersGo();
        }
    }
    return surface_.pixels().pixels.empty() ? nullptr : &surface_;
}

void Playback::readPictures() {
    const Place due{place_.play, place_.seconds + kSlackSeconds};
    const double gap = totalSeconds() - std::exchange(drawnAt_, totalSeconds());
    if (!pictures_ || gap > kLongestGapSeconds) {
        pictures_.reset(); // Its decoder goes before the next one comes.
        pictures_ = std::make_unique<platform::TrackReader>(services().codecs, file_, platform::Track::Picture, due);
        showsOwnPicture_ = false;
    }
    pictures_->want(due);
    // Only the last of the pictures that are due is shown, and it is turned into colours in the surface's own memory.
    std::optional<platform::CodedPicture> shown;
    while (auto* item = pictures_->front(isSimulated())) {
        if (std::exchange(showsOwnPicture_, true) && item->place() > due) {
            break;
        }
        shown = std::move(item->chunk.picture);
        pictures_->pop();
    }
    if (shown) {
        shown->convert(surface_.edit());
    }
}

} // namespace engine
