#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class TextLayout;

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
    void draw(Painter& painter) override;

    float fontSize = 36;
    bool bold = true;
    bool wrap = true;
    bool shrinkToFit = true; ///< A text that overflows its rectangle is drawn smaller.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 0; ///< Its width, in the node's units.
    Color outlineColor;

private:
    std::string text_; ///< "text" in scenes.
    std::unique_ptr<TextLayout> layout_;
};

} // namespace engine
