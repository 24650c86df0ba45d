#pragma once

#include "engine/base/List.h"
#include "engine/base/Math.h"

namespace platform {
class Font;
}

namespace engine {

platform::Font& labelFont(bool bold);

/// Where the characters of a rich text stand in a box. It keeps its results until the text or the box changes. Colours
/// have no say in it, so a highlight that moves from word to word moves nothing else.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.15F; ///< In ems.

    struct Frame {
        bool operator==(const Frame&) const = default;

        Vec2 size;      ///< A side of 0 sets no limit.
        Vec2 alignment; ///< From 0 at the left and bottom to 1 at the right and top.
        bool wrap = true;
        bool shrinkToFit = true;
    };

    /// A character with no ink: a space of any width, a line break, a tab or a mark that is never seen.
    static bool isBlank(char32_t character) {
        return character <= U' ' || character == 0xa0 || (character >= 0x2000 && character <= 0x200f) ||
               character == 0x202f || character == 0x205f || character == 0x3000 || character == 0xfeff;
    }

    struct Letter {
        bool isBlank() const { return TextLayout::isBlank(character); }

        char32_t character = 0;
        bool bold = false;
        std::optional<Color> color;
        float fontSize = 0; ///< Before shrinking, as are the next two.
        float advance = 0;
        float kerning = 0; ///< Before it, unless it starts a line; with the letter spacing.
        Box box;           ///< From the frame's bottom left corner; as high as its line.
        float baseline = 0;
    };

    /// `letterSpacing` is added between any two characters of a line, in ems of the second, but never before a
    /// combining accent or a variation selector, which stay on their character.
    void setText(const std::string& text, float fontSize, bool bold, float letterSpacing = 0);
    void setFrame(const Frame& frame);

    /// At full size. A width of 0 wraps nothing.
    Vec2 sizeWrappedAt(float width);
    /// One for each character of the plain text.
    const List<Letter>& letters();
    /// How far the text was shrunk, up to 1.
    float scale();

private:
    struct Line {
        int first = 0;
        int end = 0;
        float width = 0; ///< Without the blanks at its end.
        float fontSize = 0;
    };
    struct Block {
        std::vector<Line> lines;
        Vec2 size;
        bool splitsWord = false;
    };

    Line takeLine(int first, float width, bool& splitsWord) const;
    Block wrapAt(float width) const;
    Block wrapForScale(float scale) const;
    float largestScaleThatFits() const;
    void place();

    std::string text_;
    float fontSize_ = 0;
    bool bold_ = false;
    float letterSpacing_ = 0;
    Frame frame_;

    List<Letter> letters_;
    float scale_ = 1;
    bool isPlaced_ = false;
    std::optional<float> measuredWidth_;
    Vec2 measuredSize_;
};

} // namespace engine
