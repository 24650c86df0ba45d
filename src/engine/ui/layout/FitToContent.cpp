/*
 * Sets its node's size from a label or a layout, plus padding and with a lower limit, one axis at
 * a time. With no content to measure, the size stays as it was.
 */
#include "engine/ui/layout/FitToContent.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(FitToContent, "FitToContent");

void FitToContent::describe(Schema& schema) {
    Arranger::describe(schema);
    schema.optional("width", &FitToContent::width);
    schema.optional("height", &FitToContent::height);
    schema.optional("padding", &FitToContent::padding);
    schema.optional("minSize", &FitToContent::minSize);
    schema.optional("label", &FitToContent::label);
}

void FitToContent::resize() {
    const std::optional<Vec2> content = contentSize();
    if (!content) {
        return;
    }
    const Vec2 wanted = *content + padding * 2;
    // A node's rectangle can be larger than its size where it stretches with its parent. With a
    // rectangle 300 wide, a size of 100 and 260 wanted, the size becomes 60.
    const Vec2 stretched = node().rect().size() - node().size();
    node().setSize({width ? std::max(wanted.x, minSize.x) - stretched.x : node().size().x,
                    height ? std::max(wanted.y, minSize.y) - stretched.y : node().size().y});
}

std::optional<Vec2> FitToContent::contentSize() {
    // A label that was set wins over a layout; otherwise a layout on the node wins over a label
    // there.
    if (!label && !layout_) {
        layout_ = get<Layout>();
        label = layout_ ? nullptr : get<Label>();
    }
    if (label) {
        return width ? label->preferredSize() : Vec2{0, label->wrappedHeight()};
    }
    return layout_ && layout_->isEnabled() ? std::optional(layout_->contentSize()) : std::nullopt;
}

} // namespace engine
