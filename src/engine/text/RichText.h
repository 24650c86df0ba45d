#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace engine {

/// A character and what the tags around it ask for.
struct StyledCharacter {
    char32_t character = 0;
    bool bold = false;
    float size = 0; ///< 0 for the label's own.
    std::optional<Color> color;
};

/// Reads <color=name or #code>, <size=n>, <b> and <i>, which changes nothing. A tag holds until it is closed or the
/// text ends. Anything else, a closing tag with nothing to close included, is text. A very long text is cut short.
std::vector<StyledCharacter> parseRichText(std::string_view text);

std::string withoutTags(std::string_view text);

} // namespace engine
