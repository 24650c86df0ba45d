#pragma once

#include "engine/base/List.h"

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8. Splitting and case changes go by character.
namespace engine {

std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);
std::string trimmed(std::string_view text);
/// Replacing an empty text changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
List<std::string> split(std::string_view text, char separator);
std::string join(const List<std::string>& pieces, std::string_view separator);
/// One text for each character.
List<std::string> characters(std::string_view text);
/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Decimal, with an optional sign and blanks around it.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

namespace detail {
void appendNumber(std::string& text, double number);
} // namespace detail

/// Joins texts and numbers: `concat("Level ", 3)`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_floating_point_v<Piece>) {
            detail::appendNumber(text, piece);
        } else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

} // namespace engine
