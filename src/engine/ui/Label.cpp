/*
 * Draws text letter by letter from a cached `TextLayout`. Measuring and drawing both go through
 * `layout()`, which first hands over the present text, fields and rectangle, so a changed field
 * needs no notice. `drawLetters` then adds the label's position, colours and optional letter
 * poses.
 */
#include "engine/ui/Label.h"

#include "engine/base/Log.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"

namespace engine {
namespace {

enum class Layer { Outline, Ink };

/// A tag's colour replaces the label's, but fades with it.
Color colorOf(const Label& label, const TextLayout::Letter& letter, Layer layer) {
    // The outline ignores the colours of tags. Alphas multiply: a tag at 0.5 in a label at 0.5 is
    // drawn at 0.25.
    const std::optional<Color> own = layer == Layer::Outline ? label.outlineColor : letter.color;
    return own ? own->withAlpha(own->a * label.color.a) : label.color;
}

void drawLetters(Painter& painter, const Label& label, TextLayout& layout, Layer layer) {
    const Matrix space = painter.space();
    const Vec2 corner = label.node().rect().min;
    const float scale = layout.scale();
    // The outline shrinks along with a text that is shrunk to fit.
    const float outline = layer == Layer::Outline ? label.outline * scale : 0;
    const List<TextLayout::Letter>& letters = layout.letters();
    for (int index = 0; index < letters.count(); ++index) {
        const TextLayout::Letter& letter = letters[index];
        if (letter.isBlank()) {
            continue;
        }
        Vec2 pen = corner + Vec2{letter.box.min.x, letter.baseline};
        Color color = colorOf(label, letter, layer);
        // Blanks are skipped but still counted, so poses keep to their characters. Letters beyond
        // the end of the pose list are drawn plainly.
        const bool isPosed = label.letterPoses.hasIndex(index);
        if (isPosed) {
            const LetterPose& pose = label.letterPoses[index];
            const Vec2 middle = corner + letter.box.centre();
            // The posed space has its origin at the letter's middle, so turn and scale act about
            // that point. The pen must then be measured from there too.
            painter.setSpace(space * flatPose(middle + pose.offset, pose.degrees, pose.scale));
            pen -= middle;
            color.a *= pose.alpha;
        }
        painter.character(letter.character, letter.bold, pen, letter.fontSize * scale, color, outline);
        if (isPosed) {
            // Restored so that this pose does not carry over to the next letter.
            painter.setSpace(space);
        }
    }
}

} // namespace

ENGINE_COMPONENT(Label, "Label");

Label::Label() : layout_(std::make_unique<TextLayout>()) {}

// Defaulted here because `unique_ptr` needs the complete `TextLayout` to delete it, and the header
// only declares that type.
Label::~Label() = default;

void Label::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("text", &Label::text_);
    schema.optional("fontSize", &Label::fontSize);
    schema.optional("bold", &Label::bold);
    schema.optional("wrap", &Label::wrap);
    schema.optional("shrinkToFit", &Label::shrinkToFit);
    schema.optional("align", &Label::align).choices("centre left right");
    schema.optional("verticalAlign", &Label::verticalAlign).choices("middle top bottom");
    schema.optional("letterSpacing", &Label::letterSpacing);
    schema.optional("outline", &Label::outline);
    schema.optional("outlineColor", &Label::outlineColor);
    schema.operation("setText", &Label::setText);
}

void Label::setText(std::string text) {
    if (text == text_) {
        return;
    }
    if (isTraced()) {
        const std::string plain = withoutTags(text);
        // Only a change in the readable text is traced, not one in tags alone. This must precede
        // the assignment, since `plainText` still reads the old text.
        if (!plain.empty() && plain != plainText()) {
            trace("text", node().path() + " " + plain);
        }
    }
    text_ = std::move(text);
}

std::string Label::plainText() const {
    return withoutTags(text_);
}

Vec2 Label::preferredSize() const {
    return layout().sizeWrappedAt(0);
}

float Label::wrappedHeight() const {
    // A width of 0 asks for unwrapped lines.
    return layout().sizeWrappedAt(wrap ? node().rect().size().x : 0).y;
}

Box Label::letterBox(int index) const {
    const Box box = layout().letters()[index].box;
    const Vec2 corner = node().rect().min;
    return {corner + box.min, corner + box.max};
}

void Label::draw(Painter& painter) {
    TextLayout& placed = layout();
    // The outline goes down for the whole text first; drawn letter by letter, it could cover the
    // ink of the letter before.
    if (outline > 0) {
        drawLetters(painter, *this, placed, Layer::Outline);
    }
    drawLetters(painter, *this, placed, Layer::Ink);
}

TextLayout& Label::layout() const {
    // The reference returned is to the label's one layout, which the next call updates in place.
    layout_->setText(text_, fontSize, bold, letterSpacing);
    layout_->setFrame({node().rect().size(), alignmentShares(align, verticalAlign), wrap, shrinkToFit});
    return *layout_;
}

} // namespace engine
