#pragma once

#include "pack/media/sound/Audio.h"

namespace pack {

enum class Speaker { Narrator, Second, Vietnamese };

/// A text spoken a little slowly, without silence round it, and as loud as every other.
Audio speak(Speaker speaker, const std::string& text);

} // namespace pack
