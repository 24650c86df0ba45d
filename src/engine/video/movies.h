#pragma once

#include "engine/time/Routine.h"

#include <string>
#include <string_view>

namespace engine {

/// Whether the bytes begin as an MP4 file but are not a whole one.
bool isBrokenMovie(std::string_view bytes);
/// Finds whether a file in storage begins as an MP4 file but is not a whole one, reading it from the disk on another
/// thread, since its tables may take longer than a frame. Gives why in `broken`, which stays empty otherwise.
Routine checkStoredMovie(std::string_view path, std::string& broken);

} // namespace engine
