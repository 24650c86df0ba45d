#pragma once

#include "engine/base/Text.h"

namespace pack {

using Texts = engine::List<std::string>;

using engine::characters;
using engine::join;
using engine::lowerCase;
using engine::replaceAll;
using engine::upperCase;

std::string_view trim(std::string_view text);

/// Keeps empty pieces. The separator must not be empty.
Texts split(std::string_view text, std::string_view separator);

/// The length of the identifier that `text` starts with, or 0.
size_t identifierLength(std::string_view text);

/// The position of the bracket that closes the one at `open`, skipping quoted texts, or npos.
size_t closingBracket(std::string_view text, size_t open);

/// Sixteen hex digits that tell one content from another. Not for secrets.
std::string digest(std::string_view content);

} // namespace pack
