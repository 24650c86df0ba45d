/*
 * Cuts, scans and fingerprints texts with functions that keep no state between calls.
 */
#include "pack/data/Text.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

namespace pack {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Texts split(std::string_view text, std::string_view separator) {
    Texts pieces;
    // 'a,,b' gives 'a', '' and 'b'; an empty text gives one empty piece. An empty separator would
    // be found at 0 forever.
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

size_t identifierLength(std::string_view text) {
    size_t length = 0;
    // The character tests of the C library are undefined for negative values, hence unsigned.
    for (const unsigned char letter : text) {
        if (!std::isalpha(letter) && letter != '_' && !(length > 0 && std::isdigit(letter))) {
            break;
        }
        ++length;
    }
    return length;
}

// Round and square brackets share one count, so '(a[1])' searched from 0 gives 5. A quote without
// its partner ends the search with npos.
size_t closingBracket(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        const char sign = text[i];
        if (sign == '\'' || sign == '"') {
            i = text.find(sign, i + 1);
            if (i == text.npos) {
                break;
            }
        } else if (sign == '(' || sign == '[') {
            ++depth;
        } else if ((sign == ')' || sign == ']') && --depth == 0) {
            return i;
        }
    }
    return text.npos;
}

std::string digest(std::string_view content) {
    constexpr uint64_t kFnvBasis = 0xCBF29CE484222325;
    constexpr uint64_t kFnvPrime = 0x100000001B3;
    uint64_t hash = kFnvBasis;
    for (const unsigned char byte : content) {
        hash = (hash ^ byte) * kFnvPrime;
    }
    // Folds the high half into the low one. The multiplier is odd, so modulo 2^64 two different
    // hashes stay different.
    hash = (hash ^ hash >> 32) * kFnvBasis;
    // Sixteen digits and the terminating zero.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

} // namespace pack
