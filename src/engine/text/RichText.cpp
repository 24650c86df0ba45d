/*
 * Splits marked-up text into characters that each carry the style in force at that point. The
 * parser works on decoded code points and offers what follows each '<' to OpenTags, which either
 * changes its stacks or refuses, in which case the bracket becomes ordinary text. Plain text is
 * made by the same parser, so both agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include "engine/base/Text.h"

namespace engine {
namespace {

// Counted in characters after the '<' with the '>' included, so at most 39 stand between the
// brackets. It also bounds the search that a stray '<' causes.
constexpr std::size_t kLongestTag = 40;
constexpr std::size_t kMaxCharacters = 10'000;
constexpr float kLargestSize = 2000;

std::string_view unquoted(std::string_view value) {
    // The length is checked first, or a lone quote would count as both the opening and the closing
    // one.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open. Each kind nests on its own, so they may be closed in any order.
class OpenTags {
public:
    /// `tag` is what stands between the brackets, in lower case. False when it is no tag.
    bool apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            return close(tag.substr(1));
        }
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            // The name is compared before open is called, so a refused tag leaves the stacks as
            // they were. The 1 has no meaning of its own: just the depth of these stacks counts.
            return (tag == "b" && open(bolds_, std::optional(1))) || (tag == "i" && open(italics_, std::optional(1)));
        }
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = unquoted(tag.substr(equals + 1));
        return (name == "color" && open(colors_, Color::parse(value))) ||
               (name == "size" && open(sizes_, parseSize(value)));
    }

    StyledCharacter style(char32_t character) const {
        // The innermost open tag wins and closing it brings back the one around it: in
        // <size=20>a<size=30>b</size>c the sizes are 20, 30 and 20.
        return {character, !bolds_.empty(), sizes_.empty() ? 0 : sizes_.back(),
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    static std::optional<float> parseSize(std::string_view value) {
        const std::optional<float> size = parseFloat(value);
        // A size that is not a number fails the first comparison, so the tag stays visible as
        // text.
        return size && *size > 0 && *size <= kLargestSize ? size : std::nullopt;
    }

    template <class T>
    static bool open(std::vector<T>& stack, std::optional<T> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    bool close(std::string_view name) {
        const auto pop = [](auto& stack) {
            const bool wasOpen = !stack.empty();
            if (wasOpen) {
                stack.pop_back();
            }
            return wasOpen;
        };
        return (name == "color" && pop(colors_)) || (name == "size" && pop(sizes_)) || (name == "b" && pop(bolds_)) ||
               (name == "i" && pop(italics_));
    }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<int> bolds_;
    std::vector<int> italics_;
};

} // namespace

std::vector<StyledCharacter> parseRichText(std::string_view text) {
    const std::u32string decoded = decodeUtf8(text);
    std::vector<StyledCharacter> styled;
    styled.reserve(std::min(decoded.size(), kMaxCharacters));
    OpenTags tags;
    // The limit counts characters kept, not the tags between them.
    for (std::size_t at = 0; at < decoded.size() && styled.size() < kMaxCharacters; ++at) {
        if (decoded[at] == U'<') {
            const std::u32string_view ahead = std::u32string_view(decoded).substr(at + 1, kLongestTag);
            const std::size_t length = ahead.find(U'>');
            if (length != std::u32string_view::npos && tags.apply(lowerCase(encodeUtf8(ahead.substr(0, length))))) {
                // Moves to the '>', which the loop's own step then passes. In "<b>x" the length is
                // 1, so the index goes from 0 to 2 and then to 3, the x.
                at += length + 1;
                continue;
            }
        }
        styled.push_back(tags.style(decoded[at]));
    }
    return styled;
}

std::string withoutTags(std::string_view text) {
    if (text.find('<') == std::string_view::npos) {
        return std::string(text);
    }
    std::u32string plain;
    for (const StyledCharacter& styled : parseRichText(text)) {
        plain += styled.character;
    }
    return encodeUtf8(plain);
}

} // namespace engine
