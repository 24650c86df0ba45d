#pragma once

#include "engine/draw/Bend.h"

namespace engine {

/// The shape of a page whose corner has been carried away. The page lies flat up to a fold, rolls over a cylinder, and
/// lies flat again upside down. The spine is at x = 0, and the page's middle at y = 0.
class Curl {
public:
    /// The page is bound at the spine, so `carriedTo` is reached only as far as it can be without tearing.
    Curl(Vec2 corner, Vec2 carriedTo);

    /// The side that lay on top, and the side that comes into view.
    void shapeUpperSide(Bend& bend) const;
    void shapeUnderSide(Bend& bend) const;

    Vec2 fold() const { return fold_; }
    /// From the fold towards the part that is lifted.
    Vec2 across() const { return across_; }
    float radius() const { return radius_; }
    /// 1 while the page is well in the air; 0 when it lies on either side of the book.
    float lift() const;

private:
    void shape(Bend& bend, float fromAngle) const;

    Vec2 fold_;
    Vec2 across_;
    float radius_ = 0;
    float fullRadius_;
    float reach_; ///< Longer than any distance on the page.
};

} // namespace engine
