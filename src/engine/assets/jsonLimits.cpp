/*
 * Scans the text once without parsing it, keeping a key count for each open bracket, and reports
 * the first limit that is passed.
 */
#include "engine/assets/jsonLimits.h"

#include "engine/base/Text.h"

#include <vector>

namespace engine {

std::optional<std::string> excessOfJson(std::string_view json) {
    if (json.size() > kMaxJsonBytes) {
        return concat("it is longer than ", kMaxJsonBytes, " bytes");
    }
    std::vector<int> keysInOpenBrackets;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText) {
            // Skips the escaped character, so that `\"` does not end the text.
            i += c == '\\' ? 1 : 0;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // Tested before the push: 128 open brackets pass, the 129th does not.
            if (keysInOpenBrackets.size() == kMaxJsonNesting) {
                return "it is nested too deeply";
            }
            keysInOpenBrackets.push_back(0);
        } else if (keysInOpenBrackets.empty()) {
            // Also keeps a stray closing bracket or colon from reaching `pop_back` or `back` on an
            // empty stack.
            continue;
        } else if (c == ']' || c == '}') {
            keysInOpenBrackets.pop_back();
        } else if (c == ':' && ++keysInOpenBrackets.back() > kMaxJsonKeys) {
            return concat("a map in it has more than ", kMaxJsonKeys, " keys");
        }
    }
    return std::nullopt;
}

} // namespace engine
