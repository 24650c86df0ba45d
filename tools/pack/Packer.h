#pragma once

#include "pack/data/Text.h"

#include <string>

namespace pack {

struct Options {
    std::string content;
    std::string out;
    std::string cache;
    std::string only; ///< A sample's id or quiz number: the other samples stay as they were last packed.
    std::string platformName = "Linux";
    bool tiles = false; ///< Whether the menu's tiles of the samples are made too.
};

struct Report {
    Texts errors;
    size_t samples = 0;
    size_t written = 0;
    size_t removed = 0;
};

/// Brings the output folder up to date with the content. A content file with a mistake is reported and keeps its
/// earlier output; all others are packed. Throws when the output folder cannot be written.
Report packContent(const Options& options);

} // namespace pack
