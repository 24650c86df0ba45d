#pragma once

#include "pack/media/Studio.h"

namespace pack {

/// An H.264 video with AAC sound, of one shot or of several in turn.
Media readVideo(const Value& recipe, const Studio& studio);

} // namespace pack
