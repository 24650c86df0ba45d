#pragma once

#include "platform/media/Codecs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Where one coded frame of a track lies, and when it is shown, in the track's own ticks.
struct Mp4Sample {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
    std::int64_t decodedAt = 0;
    std::int64_t shownAt = 0;
    bool isKey = false;
};

/// One track of an MP4 file, read from its sample tables: what a decoder needs to begin, and where each frame lies.
/// The file's other tracks and its frames are left unread.
struct Mp4Track {
    enum class Coding { H264, Aac };

    Coding coding = Coding::H264;
    std::string setup; ///< What the decoder is configured with: the H.264 parameter sets, or the sound's.
    int width = 0;
    int height = 0;
    int sampleRate = 0;
    int channels = 0;
    std::int64_t ticksPerSecond = 1;
    /// Sound that the encoder put before the first frame, for the decoder to drop, in ticks.
    std::int64_t leadingTicks = 0;
    std::vector<Mp4Sample> samples; ///< In the order that they are decoded.
    int tracksInFile = 0;

    /// The frame to begin at for a picture shown at `ticks`: the last key frame shown no later.
    std::size_t sampleBefore(std::int64_t ticks) const;
    std::int64_t firstShownAt() const;
};

/// The first track of that kind, if the file has one. Throws `Error` for a file that is not an MP4 file of H.264 and
/// AAC, and for tables that contradict themselves or reach outside the file.
std::optional<Mp4Track> readMp4Track(const MediaInput& input, Track kind);

} // namespace platform
