/*
 * Draws a wrapping picture as a grid of up to four pieces, split where the picture's end meets its
 * beginning.
 */
#include "engine/ui/ScrollingPicture.h"

#include "engine/draw/Painter.h"

#include <array>
#include <cmath>

namespace engine {

ENGINE_COMPONENT(ScrollingPicture, "ScrollingPicture");

void ScrollingPicture::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("picture", &ScrollingPicture::picture);
    schema.optional("offset", &ScrollingPicture::offset);
}

void ScrollingPicture::draw(Painter& painter) {
    const Box rect = node().rect();
    const Sheet* sheet = painter.sees(rect) ? painter.sheetOf(picture, rect.size()) : nullptr;
    if (sheet == nullptr) {
        return;
    }
    // The cut at the seam comes twice: as the picture's end and as its beginning.
    const auto cuts = [](float from, float to, float offset) {
        // Keeps the fraction, also below zero: 1.25 gives 0.25 and -0.25 gives 0.75. On a span
        // from 0 to 100, 0.25 puts the seam at 75.
        const float first = offset - std::floor(offset);
        const float seam = to - (to - from) * first;
        return std::array<Painter::Cut, 4>{{{from, first}, {seam, 1}, {seam, 0}, {to, first}}};
    };
    painter.grid(sheet, cuts(rect.min.x, rect.max.x, offset.x), cuts(rect.min.y, rect.max.y, offset.y), color);
}

} // namespace engine
