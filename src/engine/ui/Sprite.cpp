/*
 * Draws a picture in world units, with `bounds` deciding the place and `draw` the mirroring.
 */
#include "engine/ui/Sprite.h"

#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_COMPONENT(Sprite, "Sprite");

void Sprite::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("picture", &Sprite::picture);
    schema.optional("flipX", &Sprite::flipX);
    schema.optional("flipY", &Sprite::flipY);
}

Box Sprite::bounds() const {
    const Box rect = node().rect();
    const Vec2 natural = picture.size() / kPixelsPerUnit;
    if (!hasArea(rect)) {
        // A 200 by 100 picture is 2 by 1 units; with the pivot in the middle it spans (-1, -0.5)
        // to (1, 0.5).
        const Vec2 min = -natural * node().pivot();
        return {min, min + natural};
    }
    return natural.x > 0 ? boxAround(rect.centre(), sizeInside(natural, rect.size())) : rect;
}

void Sprite::draw(Painter& painter) {
    // A flipped axis runs from share 1 to 0, which mirrors the picture without moving its bounds.
    const Vec2 first{flipX ? 1.0F : 0.0F, flipY ? 1.0F : 0.0F};
    painter.picture(picture, bounds(), color, {first, Vec2{1, 1} - first});
}

} // namespace engine
