#pragma once

#include "pack/Content.h"
#include "pack/media/sound/Audio.h"

#include <functional>

namespace pack {

/// A sound as an author wrote it, understood but not yet played.
struct SoundRecipe {
    std::string name;
    std::string key; ///< Differs whenever the sound does.
    std::function<Audio()> render;
    bool spoken = false; ///< A voice speaks in it, alone or among other sounds.

    static SoundRecipe read(const Value& recipe, const Content& content);

    /// True for a value that can only be meant as a sound.
    static bool recognises(const Value& value);
};

} // namespace pack
