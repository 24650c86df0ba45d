#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Takes an authored text apart.
class splitext {
public:
    splitext() = delete;

    /// At every "/", keeping empty pieces.
    static List<std::string> proccess(std::string_view text) { return split(text, '/'); }
    static List<std::string> proccessByChar(std::string_view text) { return characters(text); }
};

} // namespace lessons
