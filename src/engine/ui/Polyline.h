#pragma once

#include "engine/assets/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A line through points, with round joins and ends. A single point is a dot.
class Polyline final : public Graphic {
public:
    Polyline() { catchesPointer = false; }
    static void describe(Schema& schema);

    void draw(Painter& painter) override;

    List<Vec3> points;
    float width = 0.1F;      ///< In the same space as the points.
    bool worldSpace = false; ///< The points are world positions, and stay where they are when the node moves.

private:
    Picture dot_;
};

} // namespace engine
