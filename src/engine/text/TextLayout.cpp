/*
 * Measures rich text, breaks it into lines and gives each letter a box and a baseline within a
 * frame. The setters store their input and mark the placement as stale; the work is done when
 * letters or scale is next asked for. Placing first picks a scale, then wraps, then walks the
 * lines from the top down. Advances, kerning and line widths stay at full size throughout, and the
 * scale is applied when boxes are written. Measuring for a given width ignores the frame and has
 * its own cache.
 */
#include "engine/text/TextLayout.h"

#include "engine/World.h"
#include "engine/text/RichText.h"
#include "platform/Services.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kLeastScale = 0.2F;
constexpr int kShrinkSteps = 8;
constexpr float kSlack = 1.0001F; ///< A text fits a box that was made to its measure, whatever the rounding.

/// Lower-case words sit low on a line, so the middle of a line is a little below the middle of its capitals.
constexpr float kMiddleOfCapitals = 0.46F;

bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200b && character <= 0x200f) || character == 0xfeff;
}

/// A combining accent or a variation selector, which belongs to the character before it.
bool joinsTheCharacterBefore(char32_t character) {
    return (character >= 0x300 && character <= 0x36f) || (character >= 0xfe00 && character <= 0xfe0f);
}

/// Tabs become spaces, and whatever else has neither ink nor width becomes 0.
char32_t shownAs(char32_t character) {
    if (character == U'\t') {
        return U' ';
    }
    // A line break must survive, because takeLine looks for it.
    return character != U'\n' && isInvisible(character) ? 0 : character;
}

} // namespace

platform::Font& labelFont(bool bold) {
    const platform::Services& services = World::current().services();
    return bold ? *services.boldFont : *services.regularFont;
}

void TextLayout::setText(const std::string& text, float fontSize, bool bold, float letterSpacing) {
    // This also turns a size that is not a number into 0; it would never equal itself, and the
    // comparison below would fail on every call.
    fontSize = fontSize > 0 ? fontSize : 0;
    if (text == text_ && fontSize == fontSize_ && bold == bold_ && letterSpacing == letterSpacing_) {
        return;
    }
    text_ = text;
    fontSize_ = fontSize;
    bold_ = bold;
    letterSpacing_ = letterSpacing;
    isPlaced_ = false;
    // The cached measure is keyed by width alone, so new text has to drop it.
    measuredWidth_.reset();

    letters_.clear();
    for (const StyledCharacter& styled : parseRichText(text)) {
        Letter letter{.character = shownAs(styled.character),
                      .bold = bold || styled.bold,
                      .color = styled.color,
                      .fontSize = styled.size > 0 ? styled.size : fontSize};
        platform::Font& font = labelFont(letter.bold);
        // An invisible character is kept with no advance, so that letters still match the plain
        // text one to one.
        if (!isInvisible(letter.character)) {
            letter.advance = font.advance(letter.character) * letter.fontSize;
        }
        if (!letter.isBlank() && !letters_.empty() && !letters_.back().isBlank()) {
            letter.kerning = font.kerning(letters_.back().character, letter.character) * letter.fontSize;
        }
        if (!letters_.empty() && !isInvisible(letter.character) && !joinsTheCharacterBefore(letter.character)) {
            letter.kerning += letterSpacing * letter.fontSize;
        }
        letters_.push_back(letter);
    }
}

void TextLayout::setFrame(const Frame& frame) {
    // The cached measure survives a new frame, as it depends on the text and the width asked for.
    isPlaced_ = isPlaced_ && frame == frame_;
    frame_ = frame;
}

Vec2 TextLayout::sizeWrappedAt(float width) {
    if (measuredWidth_ != width) {
        measuredWidth_ = width;
        measuredSize_ = wrapAt(width).size;
    }
    return measuredSize_;
}

const List<TextLayout::Letter>& TextLayout::letters() {
    place();
    return letters_;
}

float TextLayout::scale() {
    place();
    return scale_;
}

// Takes letters until one with ink no longer fits, then falls back to the last space. With
// advances of 10, no kerning and a width of 40, "ab cde" overflows at the d, so the line ends
// after the space with a width of 20 and "cde" starts the next.
TextLayout::Line TextLayout::takeLine(int first, float width, bool& splitsWord) const {
    Line line{.first = first, .end = first};
    std::optional<Line> beforeWord;
    float pen = 0;
    while (line.end < letters_.count()) {
        const Letter& letter = letters_[line.end];
        pen += letter.advance + (line.end > first ? letter.kerning : 0);
        if (!letter.isBlank()) {
            // Demanding a width above 0 lets each line take at least one letter, however narrow
            // the box. Without it the line could stay empty and wrapAt would never finish.
            if (width > 0 && pen > width * kSlack && line.width > 0) {
                // With no space to go back to, the break falls inside a word. The flag is never
                // cleared here, so it adds up over all lines of a block.
                splitsWord = splitsWord || !beforeWord;
                return beforeWord.value_or(line);
            }
            line.width = pen;
        }
        // Comes after the overflow test, so a large letter that moves to the next line does not
        // make this one taller. Blanks count too, which gives an empty line the height of its line
        // break.
        line.fontSize = std::max(line.fontSize, letter.fontSize);
        ++line.end;
        if (letter.character == U'\n') {
            break;
        }
        // Spaces before the first ink are no place to break, or the line would hold nothing but
        // blanks.
        if (letter.character == U' ' && line.width > 0) {
            beforeWord = line;
        }
    }
    return line;
}

TextLayout::Block TextLayout::wrapAt(float width) const {
    Block block;
    // A line break belongs to the line it ends, so one at the very end of the text adds no empty
    // line.
    for (int first = 0; first < letters_.count(); first = block.lines.back().end) {
        const Line& line = block.lines.emplace_back(takeLine(first, width, block.splitsWord));
        block.size = {std::max(block.size.x, line.width), block.size.y + line.fontSize * kLineHeight};
    }
    return block;
}

TextLayout::Block TextLayout::wrapForScale(float scale) const {
    // Wrapping works at full size, so the frame is enlarged instead: at a scale of 0.5, a width of
    // 100 holds 200 units of text.
    return wrapAt(frame_.wrap ? frame_.size.x / scale : 0);
}

float TextLayout::largestScaleThatFits() const {
    const auto fits = [this](float scale) {
        const Block block = wrapForScale(scale);
        const auto within = [scale](float length, float room) { return room <= 0 || length * scale <= room * kSlack; };
        // A split word counts as not fitting, so text shrinks before a word is broken.
        return !block.splitsWord && within(block.size.x, frame_.size.x) && within(block.size.y, frame_.size.y);
    };
    if (fits(1)) {
        return 1;
    }
    float small = kLeastScale;
    float large = 1;
    // Eight halvings narrow the range from 0.8 to about 0.003. If no tried scale fits, the least
    // one is returned untested and the text may stick out.
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

void TextLayout::place() {
    if (isPlaced_) {
        return;
    }
    isPlaced_ = true;
    scale_ = frame_.shrinkToFit ? largestScaleThatFits() : 1;
    const Block block = wrapForScale(scale_);
    const float capHeight = labelFont(bold_).metrics().capHeight;

    // With a frame 100 high and a block of 40, the top lies at 40, 70 or 100 for an alignment of
    // 0, 0.5 or 1.
    float top = mix(block.size.y * scale_, frame_.size.y, frame_.alignment.y);
    for (const Line& line : block.lines) {
        const float fontSize = line.fontSize * scale_;
        const float bottom = top - fontSize * kLineHeight;
        float pen = (frame_.size.x - line.width * scale_) * frame_.alignment.x;
        for (int index = line.first; index < line.end; ++index) {
            Letter& letter = letters_[index];
            // Must skip the same kerning as takeLine, or the line would not be as wide as it was
            // measured.
            pen += index > line.first ? letter.kerning * scale_ : 0;
            letter.box = {{pen, bottom}, {pen + letter.advance * scale_, top}};
            // Uses the size of the line and not of the letter, so that letters of mixed sizes
            // share one baseline.
            letter.baseline = (top + bottom) / 2 - capHeight * fontSize * kMiddleOfCapitals;
            pen = letter.box.max.x;
        }
        top = bottom;
    }
}

} // namespace engine
