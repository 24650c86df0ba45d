#pragma once

#include <string_view>

namespace engine {

/// Whether the bytes begin as an MP4 file but are not a whole one.
bool isBrokenMovie(std::string_view bytes);
/// The same of a file in storage, read from the disk.
bool isBrokenStoredMovie(std::string_view path);

} // namespace engine
