#pragma once

#include <string_view>

namespace engine {

/// Whether the bytes begin as an MP4 file but are not a whole one.
bool isBrokenMovie(std::string_view bytes);

} // namespace engine
