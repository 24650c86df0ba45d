#include "engine/ui/TextFrame.h"

#include "engine/base/Text.h"
#include "engine/text/TextLayout.h"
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
    if (!framing_ || label->text() != judgedText_) {
        // Only what the child would read counts: tags, and blanks of any kind, as a reader leaves between two lines,
        // are no text.
        judgedText_ = label->text();
        const std::u32string plain = decodeUtf8(label->plainText());
        const bool framing = !std::ranges::all_of(plain, [](char32_t each) { return TextLayout::isBlank(each); });
        if (framing_ != framing) {
            framing_ = framing;
            for (const Ref<Graphic>& graphic : node().findAllBelow<Graphic>(Search::All)) {
                if (graphic.get() != label.get()) {
                    graphic->setEnabled(framing);
                }
            }
            return;
        }
    }
    if (!*framing_) {
        keepUnframed();
    }
}

void TextFrame::keepUnframed() {
    // Every frame while it is empty, so this walks the tree without a list unless it finds something to switch off.
    std::vector<Graphic*> switchedOn;
    const auto walk = [&](const auto& self, const Node& below) -> void {
        for (const auto& component : below.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic != nullptr && graphic != label.get() && graphic->isEnabled()) {
                switchedOn.push_back(graphic);
            }
        }
        for (const auto& child : below.ownedChildren()) {
            self(self, *child);
        }
    };
    walk(walk, node());
    for (Graphic* graphic : switchedOn) {
        graphic->setEnabled(false);
    }
}

} // namespace engine
