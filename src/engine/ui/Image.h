#pragma once

#include "engine/assets/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture in a rectangle, tinted by `color`. Without a picture it is a plain rectangle of that colour.
class Image final : public Graphic {
public:
    enum class Fit { Contain, Stretch, Cover };
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    static void describe(Schema& schema);

    /// Gives the node the picture's own size.
    void sizeToPicture();
    void draw(Painter& painter) override;

    Picture picture;
    Fit fit = Fit::Contain;  ///< In scenes: contain, stretch or cover.
    float border = 0;        ///< Nine-slice: this many of the picture's pixels along each edge do not stretch.
    Fill fill = Fill::Right; ///< The way it grows. In scenes: right, left, up, down, clockwise or anticlockwise.
    float fillAmount = 1;
};

} // namespace engine
