/*
 * Converts between UTF-8, code points, numbers and lists of pieces. Case mapping and splitting
 * into characters decode the text first and encode it again, so malformed bytes come back as the
 * replacement character. Searching, trimming and splitting work on bytes directly.
 */
#include "engine/base/Text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Capitals whose small letter lies a fixed distance on. These cover English and Vietnamese, and most Latin besides.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t stride;
    char32_t toSmall;

    // Where capitals and small letters alternate, the stride is 2: in the range from 0x100, 0x102
    // is a capital and 0x103 is not.
    bool holds(char32_t c) const { return c >= first && c <= last && (c - first) % stride == 0; }
};
constexpr CaseRange kCapitals[] = {
    {'A', 'Z', 1, 32},    {0xC0, 0xD6, 1, 32},  {0xD8, 0xDE, 1, 32},  {0x100, 0x12E, 2, 1},
    {0x14A, 0x176, 2, 1}, {0x1A0, 0x1A0, 1, 1}, {0x1AF, 0x1AF, 1, 1}, {0x1EA0, 0x1EF8, 2, 1},
};

char32_t toSmall(char32_t c) {
    for (const CaseRange& range : kCapitals) {
        if (range.holds(c)) {
            return c + range.toSmall;
        }
    }
    return c;
}

char32_t toCapital(char32_t c) {
    for (const CaseRange& range : kCapitals) {
        // Shifts back first, then asks whether that is a capital: 97 - 32 gives 65, 'A'. For
        // smaller values the unsigned subtraction wraps far above the ranges.
        if (range.holds(c - range.toSmall)) {
            return c - range.toSmall;
        }
    }
    return c;
}

std::string mapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string wide = decodeUtf8(text);
    for (char32_t& c : wide) {
        c = map(c);
    }
    return encodeUtf8(wide);
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // Rules out stray follower bytes, leads that could only start overlong forms, and leads beyond
    // 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return kReplacement;
    }
    const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload: five bits with one follower, four with two, three with
    // three.
    char32_t c = lead & (0x3FU >> followers);
    for (int i = 0; i < followers; ++i) {
        // The byte that breaks the sequence stays in `text` and starts the next character, so C3
        // 41 gives a replacement and then 'A'.
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) {
            return kReplacement;
        }
        c = c << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    // The least value that needs each number of followers. E0 80 80 decodes to 0, below 0x800, and
    // is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = c >= 0xD800 && c <= 0xDFFF;
    return c < kSmallest[followers] || c > 0x10FFFF || isSurrogate ? kReplacement : c;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    std::string digits = trimmed(text);
    // `from_chars` accepts a minus but no plus. "+-5" keeps its plus and so fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.erase(0, 1);
    }
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number);
    // The whole text must be used up: "12px" gives nothing, as do blank text and numbers out of
    // range.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::string lowerCase(std::string_view text) {
    return mapCharacters(text, toSmall);
}

std::string upperCase(std::string_view text) {
    return mapCharacters(text, toCapital);
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 without end. Replaced text is not searched again: "aaa"
    // with "aa" to "b" gives "ba".
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

List<std::string> split(std::string_view text, char separator) {
    List<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is added even when empty, so "a," gives "a" and "", and empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const List<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (int i = 0; i < pieces.count(); ++i) {
        text.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return text;
}

List<std::string> characters(std::string_view text) {
    List<std::string> pieces;
    for (const char32_t c : decodeUtf8(text)) {
        pieces.push_back(encodeUtf8({&c, 1}));
    }
    return pieces;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string wide;
    while (!text.empty()) {
        wide += takeCharacter(text);
    }
    return wide;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t c : text) {
        const int followers = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // 0xE9 has one follower: 0xC0 | 3 gives C3, and the loop adds A9.
        bytes += static_cast<char>(kLeads[followers] | c >> (6 * followers));
        for (int i = followers - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80U | (c >> (6 * i) & 0x3FU));
        }
    }
    return bytes;
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const auto number = parseNumber<float>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void detail::appendNumber(std::string& text, double number) {
    constexpr int kDigits = 6;
    char digits[32];
    // Six significant digits hide the error of a widened float, so 0.1F prints as "0.1", while
    // 1234567 becomes "1.23457e+06".
    text.append(digits, std::to_chars(digits, std::end(digits), number, std::chars_format::general, kDigits).ptr);
}

} // namespace engine
