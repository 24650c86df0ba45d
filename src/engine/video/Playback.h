#pragma once

#include "engine/assets/Decoding.h"
#include "engine/draw/Surface.h"
#include "engine/net/WebRequest.h"
#include "engine/video/TrackVoice.h"

namespace engine {

/// One opened video. It keeps time from the file's stated length alone: the sound is decoded only if there is a sound
/// card, and the picture only while something draws it. In real time it follows the sound card's pace, and waits for a
/// decoder or a download that is behind.
class Playback {
public:
    explicit Playback(VideoPlayer& player);
    ~Playback();

    /// One frame. Gives what there is to tell.
    std::optional<VideoPlayer::Event> step();
    /// Silences it until the next `step` that runs.
    void hush();
    void rewind();
    /// The frame that is due; null while there is none.
    Surface* picture();
    /// Shows the other's last frame until its own first one is there.
    void takePictureOf(Playback& other) { std::swap(surface_, other.surface_); }

    bool isRunning() const { return wantsToPlay && started_; }
    bool hasEnded() const { return ended_; }
    double duration() const { return duration_; }
    double seconds() const { return place_.seconds; }

    bool wantsToPlay = false;

private:
    using Place = platform::TrackReader::Place;
    /// What is found of a whole file before it plays.
    struct Facts {
        double seconds = 0;
        bool disagreesWithItself = false;
        bool isMusic = false;
        bool hasSound = false;
    };

    std::optional<VideoPlayer::Event> advance();
    /// Whether enough of the file is there to play.
    bool load();
    bool receive();
    bool decodersAreReady();
    void readPictures();
    /// Ends the decoders' threads, and frees what they hold. The picture on show stays.
    void letDecodersGo();
    double pace() const;
    double totalSeconds() const { return place_.play * duration_ + place_.seconds; }

    VideoPlayer& player_;
    VideoPlayer::Location location_;
    std::string path_;
    std::int64_t openedIn_; ///< The frame.
    std::optional<WebRequest> request_;
    std::size_t received_ = 0;
    std::shared_ptr<platform::MediaFile> file_;
    std::optional<InBackground<Facts>> finding_; ///< Its tables may take longer than a frame to read.
    double duration_ = 0;                        ///< Unknown while music is still arriving.
    bool loaded_ = false;
    bool hasPicture_ = false;
    bool hasSound_ = true;

    Place place_;
    bool started_ = false;
    bool ended_ = false;

    std::shared_ptr<TrackVoice> voice_;
    std::unique_ptr<platform::TrackReader> pictures_;
    Surface surface_;
    double drawnAt_ = 0;
    bool watched_ = false;
    bool showsOwnPicture_ = false;  ///< One that `pictures_` gave.
    bool showsLastPicture_ = false; ///< After the end: there is no decoder, and the picture stays as it is.
};

} // namespace engine
