#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class TextLayout;

/// How one character departs from its place in the text.
struct LetterPose {
    Vec2 offset;
    float scale = 1; ///< About the character's middle, as is the turn.
    float degrees = 0;
    float alpha = 1;
};

/// Text in a rectangle, wrapped at its width. It understands <color=…>, <b> and <size=…> runs.
class Label final : public Graphic {
public:
    enum class Align { Centre, Left, Right };
    enum class VerticalAlign { Middle, Top, Bottom };

    Label();
    ~Label() override;
    static void describe(Schema& schema);

    /// Exactly what was set, tags included.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// What the child reads: the text without its tags.
    std::string plainText() const;
    /// The size of the text on unwrapped lines.
    Vec2 preferredSize() const;
    /// The height of the text at its full size, wrapped at the rectangle's width.
    float wrappedHeight() const;
    /// Where a character of `plainText` stands in the node's space, as high as its line. Throws when there is none.
    Box letterBox(int index) const;
    void draw(Painter& painter) override;

    float fontSize = 36;
    bool bold = true;
    bool wrap = true;
    bool shrinkToFit = true; ///< A text that overflows its rectangle is drawn smaller.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float letterSpacing = 0; ///< In ems, between any two characters of a line: a gap "____" shows its letters.
    float outline = 0;       ///< Its width, in the node's units.
    Color outlineColor;
    List<LetterPose> letterPoses; ///< For text animation, by character of `plainText`. It may be shorter than the text.

private:
    /// Brought up to date with the text, the fields and the rectangle.
    TextLayout& layout() const;

    std::string text_; ///< "text" in scenes.
    std::unique_ptr<TextLayout> layout_;
};

} // namespace engine
