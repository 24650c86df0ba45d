#pragma once

#include "platform/media/CodedPicture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

enum class Track { Picture, Sound };

/// One frame of the picture, or a short run of the sound.
struct MediaChunk {
    double seconds = 0; ///< Where in the file it begins.
    CodedPicture picture;
    std::vector<float> samples; ///< As `AudioOutput` takes them.
};

/// The bytes of one file. A decoder reaches nothing else.
struct MediaInput {
    /// May block until they have come. Gives 0 at the end.
    std::function<std::size_t(std::uint64_t offset, std::span<char> into)> read;
    std::function<std::optional<std::uint64_t>()> size;
};

class TrackDecoder {
public:
    virtual ~TrackDecoder() = default;

    /// Nothing at the end. Pictures that would be gone from the screen by `wantedSeconds` are passed over.
    virtual std::optional<MediaChunk> next(double wantedSeconds) = 0;
};

/// Decodes MP4 files of H.264 and AAC, and MP3 files. Safe on any thread.
class Codecs {
public:
    virtual ~Codecs() = default;

    /// Begins at or shortly before `fromSeconds`. Null when the file has no such track. Throws `Error`.
    virtual std::unique_ptr<TrackDecoder> open(MediaInput input, Track track, double fromSeconds) = 0;
};

/// The decoders of pictures and of AAC lie behind a module beside the program that the first video loads, so that a
/// lesson without video never has them in memory. Music does without them.
std::unique_ptr<Codecs> openCodecs();

/// Finds no track in any file.
std::unique_ptr<Codecs> silentCodecs();

} // namespace platform

/// All that the module exports.
extern "C" [[gnu::visibility("default")]] platform::Codecs* moduleCodecs();
