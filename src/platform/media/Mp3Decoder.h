#pragma once

#include "platform/media/Codecs.h"

#include <string_view>

namespace platform {

inline constexpr std::size_t kMp3SignatureBytes = 3;

/// Whether these first bytes of a file are those of an MP3.
bool beginsLikeMp3(std::string_view start);

/// The sound of an MP3 file, from its beginning. The file may still be arriving. Throws `Error`.
std::unique_ptr<TrackDecoder> openMp3(MediaInput input);

} // namespace platform
