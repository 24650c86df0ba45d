#include "platform/media/TrackReader.h"

#include <limits>

namespace platform {
namespace {

constexpr std::size_t kPicturesAhead = 5;
constexpr std::size_t kSoundChunksAhead = 48; ///< About a second.

} // namespace

TrackReader::TrackReader(std::shared_ptr<Codecs> codecs, std::shared_ptr<MediaFile> file, Track track, Place from)
    : _wanted(from), _thread([=, this](const std::stop_token& stop) {
          std::string failure;
          try {
              decode(stop, *codecs, *file, track, from);
          } catch (const std::exception& error) {
              failure = error.what();
          }
          const std::lock_guard lock(_mutex);
          _failure = failure;
          _over = true;
          _changed.notify_all();
      }) {}

void TrackReader::decode(const std::stop_token& stop, Codecs& codecs, MediaFile& file, Track track, Place from) {
    const MediaInput input{[&](std::uint64_t offset, std::span<char> into) { return file.read(offset, into, stop); },
                           [&] { return file.size(); }};
    const std::size_t room = track == Track::Picture ? kPicturesAhead : kSoundChunksAhead;

    for (bool gaveAny = true; gaveAny && !stop.stop_requested(); from = {from.play + 1, 0}) {
        const auto decoder = codecs.open(input, track, from.seconds);
        gaveAny = false;
        while (auto chunk = decoder ? decoder->next(wantedIn(from.play)) : std::nullopt) {
            gaveAny = true;
            std::unique_lock lock(_mutex);
            _ready.push_back({from.play, std::move(*chunk)});
            _changed.notify_all();
            _changed.wait(lock, stop, [&] { return _ready.size() < room; });
            if (stop.stop_requested()) {
                return;
            }
        }
    }
}

double TrackReader::wantedIn(int play) {
    const std::lock_guard lock(_mutex);
    return _wanted.play > play ? std::numeric_limits<double>::max() : _wanted.play == play ? _wanted.seconds : 0;
}

TrackReader::Item* TrackReader::front(bool wait) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !wait || _over || !_ready.empty(); });
    return _ready.empty() ? nullptr : &_ready.front();
}

void TrackReader::pop() {
    const std::lock_guard lock(_mutex);
    _ready.pop_front();
    _changed.notify_all();
}

void TrackReader::want(Place place) {
    const std::lock_guard lock(_mutex);
    _wanted = place;
}

bool TrackReader::isBehind() {
    const std::lock_guard lock(_mutex);
    return _ready.empty() && !_over;
}

std::string TrackReader::failure() {
    const std::lock_guard lock(_mutex);
    return _failure;
}

} // namespace platform
