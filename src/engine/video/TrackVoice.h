#pragma once

#include "engine/audio/Mixer.h"
#include "engine/video/VideoPlayer.h"
#include "platform/media/TrackReader.h"

namespace engine {

/// The sound of a video, from its beginning, at its player's volume.
class TrackVoice final : public Voice {
public:
    TrackVoice(VideoPlayer& player, std::shared_ptr<platform::Codecs> codecs,
               std::shared_ptr<platform::MediaFile> file);

    /// How far the mixer has read, over all plays.
    double secondsRead() const;

    float loudness() const override;
    bool read(std::span<float> samples) override;

    platform::TrackReader reader;
    double duration = 0; ///< Of one play.
    bool waitsForDecoder = false;

private:
    /// How much silence comes before this item; nothing while it belongs to a play that is not wanted.
    std::optional<std::size_t> silenceBefore(const platform::TrackReader::Item& item);

    Ref<VideoPlayer> player_;
    int play_ = -1;
    std::size_t cursor_ = 0; ///< In samples, both channels counted.
    std::size_t taken_ = 0;  ///< Of the reader's front item.
};

} // namespace engine
