#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Gives its node the size of what it holds: the children of its layout, or else a label's text.
class FitToContent final : public Arranger {
public:
    static void describe(Schema& schema);

    void resize() override;

    bool width = true;
    bool height = true; ///< Without `width`, a label's text is measured as it wraps.
    Vec2 padding;       ///< At each side, and at the top and the bottom.
    Vec2 minSize;
    Ref<Label> label; ///< Its own node's, unless one below it is named, as the words in a speech bubble are.

private:
    std::optional<Vec2> contentSize();

    Ref<Layout> layout_;
};

} // namespace engine
