#pragma once

#include "engine/assets/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture stretched over its rectangle that wraps round at the edges, for scenery that passes without end.
class ScrollingPicture final : public Graphic {
public:
    static void describe(Schema& schema);

    void draw(Painter& painter) override;

    Picture picture;
    Vec2 offset; ///< In widths and heights of the picture. As it grows, the scenery moves left and down.
};

} // namespace engine
