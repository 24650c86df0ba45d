#pragma once

#include "platform/media/Codecs.h"
#include "platform/media/MediaFile.h"

#include <deque>
#include <thread>

namespace platform {

/// Decodes one track a little ahead on a thread of its own. At the end it goes on from the beginning, so that a loop
/// has no gap.
class TrackReader {
public:
    /// A place on that endless line.
    struct Place {
        int play = 0;
        double seconds = 0;

        auto operator<=>(const Place&) const = default;
    };

    struct Item {
        Place place() const { return {play, chunk.seconds}; }

        int play;
        MediaChunk chunk;
    };

    TrackReader(std::shared_ptr<Codecs> codecs, std::shared_ptr<MediaFile> file, Track track, Place from);

    /// The oldest item, valid until `pop`. Null when there is none yet, or, with `wait`, when none will come.
    Item* front(bool wait = false);
    void pop();
    /// Lets the decoder pass over pictures that are too late for this place.
    void want(Place place);

    /// Nothing is ready, but more will come.
    bool isBehind();
    /// Why decoding stopped; empty unless it failed.
    std::string failure();
    /// Whether it failed because the file was refused, rather than the machine.
    bool refusedTheFile();

private:
    void decode(const std::stop_token& stop, Codecs& codecs, MediaFile& file, Track track, Place from);
    double wantedIn(int play);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Item> ready_;
    Place wanted_;
    std::size_t lowWater_; ///< A full queue runs down to this before the decoder wakes: waking costs more than a chunk.
    bool over_ = false;
    std::string failure_;
    bool refused_ = false;
    std::jthread thread_; ///< Last, so that it ends first.
};

} // namespace platform
