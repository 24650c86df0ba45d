#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Draws a new line after the finger with every touch. Earlier lines stay.
class FollowPointGameVietChu final : public Component {
public:
    static void describe(Schema& schema);

    Template LinePrefab;        ///< Has a polyline and an edge collider.
    List<Vec2> fingerPositions; ///< Of the latest line, in the world.

private:
    void onFrame() override;

    void addPoint(Vec2 point);

    Ref<Node> line_;
};

} // namespace lessons
