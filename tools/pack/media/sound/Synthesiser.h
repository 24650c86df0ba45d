#pragma once

#include "pack/data/Value.h"
#include "pack/media/sound/Audio.h"

namespace pack {

/// Plays an effect or a tune as the theme's "sounds.yaml" and "music.yaml" write them.
Audio synthesise(const Value& recipe);

} // namespace pack
