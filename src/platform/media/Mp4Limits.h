#pragma once

#include <cstdint>

namespace platform {

/// The most frames that one track of a lesson's video may list: an hour of pictures at 60 a second (216,000), or of AAC
/// sound at 48 kHz (about 169,000). Each costs the reader 32 bytes, so a track's frames take 8 MiB at most.
inline constexpr std::uint64_t kMostFramesOfATrack = 1 << 18;

/// The most runs that the time tables of all of a file's tracks may list together, when its length is found: four
/// tracks of the most frames, where a lesson's video has a picture and a sound.
inline constexpr std::uint64_t kMostTimeRunsOfAFile = 4 * kMostFramesOfATrack;

} // namespace platform
