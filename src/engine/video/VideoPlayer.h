#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

class Playback;

/// Plays a video, or a piece of music, in real time. Hidden or disabled, it stands still; so it does while all sound is
/// paused. A `VideoDisplay` shows its picture.
class VideoPlayer final : public Component {
public:
    enum class Location { Packaged, Storage, Address };
    enum class Event { Started, Finished, Error };

    VideoPlayer();
    ~VideoPlayer() override;
    static void describe(Schema& schema);

    /// Closes what is open, and sets `location` and `path`. The events come in later frames, never inside this call.
    void open(Location from, std::string file, bool startWhenReady = true);
    /// Before the video is ready, it starts as soon as it is. After its end, it starts over.
    void play();
    void pause();
    /// Pauses and rewinds.
    void stop();
    void rewind();
    void close();

    bool isOpen() const;
    bool isPlaying() const;
    /// In seconds; 0 until the video is ready.
    float duration() const;
    float secondsPlayed() const;

    Location location = Location::Packaged; ///< In scenes: packaged, storage or address.
    std::string path;                       ///< Inside the packaged files or storage, or an http(s) address.
    bool autoOpen = false;                  ///< Opens `path` when the scene starts, unless something is open by then.
    bool autoStart = true;                  ///< Whether what `autoOpen` opens begins by itself.
    bool loop = false;                      ///< A looping video never reports its end.
    float volume = 1;
    bool muted = false;
    Signal<Event> events;

private:
    friend class VideoDisplay;

    void onStart() override;
    void onFrame() override;
    void onHide() override;
    void onDestroy() override;

    std::unique_ptr<Playback> playback_;
};

} // namespace engine
