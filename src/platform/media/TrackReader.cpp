/*
 * Decodes one track on a thread of its own into a short queue, from which the player takes chunks
 * with `front` and `pop`. At the end of the track it starts again from 0 as the next play. One
 * mutex guards the queue, the wanted place and the outcome, and `changed_` wakes both sides.
 */
#include "platform/media/TrackReader.h"

#include "platform/Error.h"

#include <limits>

namespace platform {
namespace {

/// Each is a whole picture, in the planes that it was coded in; a frame of play is far shorter than the time that this
/// many last.
constexpr std::size_t kPicturesAhead = 3;
constexpr std::size_t kSoundChunksAhead = 48; ///< About a second.

} // namespace

// The thread's function holds its own copies of both shared pointers, so the codecs and the file
// outlive the decoding. An exception ends up in `failure_`, set under the same lock as `over_`, so
// whoever sees the end sees its reason too.
TrackReader::TrackReader(std::shared_ptr<Codecs> codecs, std::shared_ptr<MediaFile> file, Track track, Place from)
    : wanted_(from), lowWater_(track == Track::Picture ? kPicturesAhead - 1 : kSoundChunksAhead / 2),
      thread_([=, this](const std::stop_token& stop) {
          std::string failure;
          bool refused = false;
          try {
              decode(stop, *codecs, *file, track, from);
          } catch (const Refusal& refusal) {
              failure = refusal.what();
              refused = true;
          } catch (const std::exception& error) {
              failure = error.what();
          }
          const std::lock_guard lock(mutex_);
          failure_ = failure;
          refused_ = refused;
          over_ = true;
          changed_.notify_all();
      }) {}

void TrackReader::decode(const std::stop_token& stop, Codecs& codecs, MediaFile& file, Track track, Place from) {
    const MediaInput input{[&](std::uint64_t offset, std::span<char> into) { return file.read(offset, into, stop); },
                           [&] { return file.size(); }};
    const std::size_t room = track == Track::Picture ? kPicturesAhead : kSoundChunksAhead;

    // A play that gives no chunk ends the loop; otherwise a missing or empty track would be opened
    // for ever.
    for (bool gaveAny = true; gaveAny && !stop.stop_requested(); from = {from.play + 1, 0}) {
        const auto decoder = codecs.open(input, track, from.seconds);
        gaveAny = false;
        while (auto chunk = decoder ? decoder->next(wantedIn(from.play)) : std::nullopt) {
            gaveAny = true;
            std::unique_lock lock(mutex_);
            ready_.push_back({from.play, std::move(*chunk)});
            changed_.notify_all();
            if (ready_.size() >= room) {
                // Once full, it sleeps until the queue falls to the low mark: sound stops at 48
                // chunks and resumes at 24, pictures stop at 3 and resume at 2.
                changed_.wait(lock, stop, [this] { return ready_.size() <= lowWater_; });
            }
            if (stop.stop_requested()) {
                return;
            }
        }
    }
}

// While the player is already in a later play, the largest number lets all pictures of this one be
// passed over; while it is still in an earlier one, 0 keeps them all.
double TrackReader::wantedIn(int play) {
    const std::lock_guard lock(mutex_);
    return wanted_.play > play ? std::numeric_limits<double>::max() : wanted_.play == play ? wanted_.seconds : 0;
}

// Without `wait` it returns at once. Null after waiting means that the track is over. The item
// stays in the queue, so the pointer must not be used after `pop`.
TrackReader::Item* TrackReader::front(bool wait) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !wait || over_ || !ready_.empty(); });
    return ready_.empty() ? nullptr : &ready_.front();
}

// Call it only when `front` has given an item.
void TrackReader::pop() {
    const std::lock_guard lock(mutex_);
    ready_.pop_front();
    if (ready_.size() <= lowWater_) {
        changed_.notify_all();
    }
}

// Wakes nobody: the decoder reads the place before its next chunk, and chunks already queued stay.
void TrackReader::want(Place place) {
    const std::lock_guard lock(mutex_);
    wanted_ = place;
}

bool TrackReader::isBehind() {
    const std::lock_guard lock(mutex_);
    return ready_.empty() && !over_;
}

std::string TrackReader::failure() {
    const std::lock_guard lock(mutex_);
    return failure_;
}

bool TrackReader::refusedTheFile() {
    const std::lock_guard lock(mutex_);
    return refused_;
}

} // namespace platform
