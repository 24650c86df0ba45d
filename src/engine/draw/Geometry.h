#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

// Flat geometry that drawing and hit testing share.
namespace engine {

inline bool hasArea(Box box) {
    return box.max.x > box.min.x && box.max.y > box.min.y;
}

inline Box boxAround(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
}

/// Has no area when the two do not meet.
inline Box overlapOf(Box a, Box b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// The upright box around what `matrix` makes of `box`.
inline Box boundsOf(Box box, const Matrix& matrix) {
    const Vec2 size = box.size();
    return boxAround(matrix.point(box.centre()).xy(), {std::abs(matrix.x.x * size.x) + std::abs(matrix.y.x * size.y),
                                                       std::abs(matrix.x.y * size.x) + std::abs(matrix.y.y * size.y)});
}

/// The largest size of that shape that fits inside `room`, and the smallest that covers it.
inline Vec2 sizeInside(Vec2 shape, Vec2 room) {
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}
inline Vec2 sizeCovering(Vec2 shape, Vec2 room) {
    return shape * std::max(room.x / shape.x, room.y / shape.y);
}

/// Scales, turns anticlockwise and then moves to `origin`.
inline Matrix flatPose(Vec2 origin, float degrees, float scale) {
    const float cosine = std::cos(degrees * kRadiansPerDegree) * scale;
    const float sine = std::sin(degrees * kRadiansPerDegree) * scale;
    return {{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, scale}, origin};
}

/// How much `matrix` enlarges an area of the plane as it is seen; negative from behind.
inline float flatArea(const Matrix& matrix) {
    return matrix.x.x * matrix.y.y - matrix.x.y * matrix.y.x;
}

/// The point of the plane that `matrix` shows at `seen`; nothing when the plane is seen as a line or a point.
inline std::optional<Vec2> flatInverse(const Matrix& matrix, Vec2 seen) {
    constexpr float kLeastArea = 1e-9F;
    const float area = flatArea(matrix);
    if (!(std::abs(area) > kLeastArea)) {
        return std::nullopt;
    }
    const Vec2 from = seen - matrix.origin.xy();
    return Vec2{from.x * matrix.y.y - from.y * matrix.y.x, from.y * matrix.x.x - from.x * matrix.x.y} / area;
}

} // namespace engine
