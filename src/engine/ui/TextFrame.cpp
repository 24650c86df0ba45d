#include "engine/ui/TextFrame.h"

#include "engine/ui/Label.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(TextFrame, "TextFrame");

void TextFrame::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("label", &TextFrame::label);
}

void TextFrame::onStart() {
    if (!label) {
        label = node().findBelow<Label>(Search::All);
    }
    follow();
}

void TextFrame::onShow() {
    follow();
}

void TextFrame::onLateFrame() {
    follow();
}

void TextFrame::follow() {
    if (!label) {
        return;
    }
    // Blanks alone, as a reader leaves them between two lines, are no text.
    const std::string& text = label->text();
    const bool framing = std::ranges::any_of(text, [](char character) { return character != ' '; });
    if (framing_ == framing) {
        return;
    }
    framing_ = framing;
    for (const Ref<Graphic>& graphic : node().findAllBelow<Graphic>(Search::All)) {
        if (graphic.get() != label.get()) {
            graphic->setEnabled(framing);
        }
    }
}

} // namespace engine
