#pragma once

#include <algorithm>
#include <string_view>

namespace lessons {

/// Whether a text from the service can stand as one segment of a path or an address, and lead nowhere else.
inline bool isPlainSegment(std::string_view text) {
    constexpr std::string_view kReserved = "/\\?#%:\x7f";
    const auto isSpecial = [&](char byte) {
        return static_cast<unsigned char>(byte) < ' ' || kReserved.find(byte) != std::string_view::npos;
    };
    return !text.empty() && !text.starts_with('.') && std::ranges::none_of(text, isSpecial);
}

} // namespace lessons
