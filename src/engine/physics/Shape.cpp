/*
 * Turns colliders into the convex pieces that Box2D works with, and tests such pieces against each
 * other. A collider is cut up in its own coordinates, then moved by a matrix, and only then are
 * pieces dropped that are too thin or too far away, so the limits hold for the lengths that Box2D
 * will see. `Shape` checks nothing itself and relies on that sifting for edges and polygons.
 */
#include "engine/physics/Shape.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine::physics {
namespace {

// In the solver's lengths, and exclusive. On an overlay, at 100 pixels to one, it comes to a
// million pixels.
constexpr float kReach = 10'000;
/// Box2D welds points that are closer than half of this, and aborts when a polygon then has too few.
constexpr float kThinnest = b2_linearSlop;

/// Twice the triangle's area; positive when its corners run anticlockwise.
float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    return b2Cross(toBox2d(b - a), toBox2d(c - a));
}

bool isUsable(const Piece& piece) {
    const auto points = std::span(piece.points).first(static_cast<std::size_t>(piece.count));
    if (!std::ranges::all_of(points, isWithinReach)) {
        return false;
    }
    if (piece.count == 1) {
        return piece.radius > kThinnest && piece.radius < kReach;
    }
    if (piece.count == 2) {
        return distance(points[0], points[1]) > kThinnest;
    }
    // A quadrangle is always a parallelogram, so three corners tell for both kinds.
    const float longest =
        std::max({distance(points[0], points[1]), distance(points[1], points[2]), distance(points[2], points[0])});
    // Twice the area over the longest side is the height above that side, so this asks for a
    // height above `kThinnest`. With sides 3, 4 and 5 it is 12 / 5 = 2.4. Multiplying instead of
    // dividing lets three equal corners fail as 0 > 0.
    return std::abs(turnOf(points[0], points[1], points[2])) > kThinnest * longest;
}

/// Whether the corner can be cut off an anticlockwise polygon: it bulges, and no other corner lies in the cut.
bool isEar(const List<Vec2>& corners, Vec2 a, Vec2 b, Vec2 c) {
    const auto isInside = [&](Vec2 p) {
        // Corners are compared by value, so a second corner at the same spot as one of the three
        // does not block the cut.
        return p != a && p != b && p != c && turnOf(a, b, p) >= 0 && turnOf(b, c, p) >= 0 && turnOf(c, a, p) >= 0;
    };
    // A straight corner, with a turn of 0, counts too: cutting it lets the loop go on, and
    // `isUsable` later drops the flat triangle.
    return turnOf(a, b, c) >= 0 && std::ranges::none_of(corners, isInside);
}

/// A polygon that crosses itself gives the triangles that could be cut from it.
List<Piece> trianglesOf(List<Vec2> corners) {
    float area = 0;
    for (int i = 0; i < corners.count(); ++i) {
        area += turnOf({}, corners[i], corners[(i + 1) % corners.count()]);
    }
    if (area < 0) {
        std::ranges::reverse(corners);
    }
    List<Piece> triangles;
    for (int i = 0; corners.count() >= 3 && i < corners.count();) {
        const Vec2 before = corners[(i + corners.count() - 1) % corners.count()];
        const Vec2 after = corners[(i + 1) % corners.count()];
        if (isEar(corners, before, corners[i], after)) {
            triangles.push_back({{before, corners[i], after}, 3});
            // Every cut takes one corner and starts the search again, so n corners give at most n
            // - 2 triangles, a square two. The loop ends early once a full round finds no ear.
            corners.removeAt(std::exchange(i, 0));
        } else {
            ++i;
        }
    }
    return triangles;
}

List<Piece> localPiecesOf(const Collider& collider) {
    const auto shifted = [&](List<Vec2> points) {
        for (Vec2& point : points) {
            point += collider.offset;
        }
        return points;
    };
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) {
        return trianglesOf(shifted(polygon->points));
    }
    if (const auto* line = dynamic_cast<const EdgeCollider*>(&collider)) {
        const List<Vec2> points = shifted(line->points);
        List<Piece> edges;
        // The line stays open: three points give two edges, and one point gives none.
        for (int i = 1; i < points.count(); ++i) {
            edges.push_back({{points[i - 1], points[i]}, 2});
        }
        return edges;
    }
    const Box box = collider.bounds();
    if (dynamic_cast<const CircleCollider*>(&collider) != nullptr) {
        return {{{box.centre()}, 1, box.size().x / 2}};
    }
    return {{{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, 4}};
}

} // namespace

bool isWithinReach(Vec2 v) {
    return std::abs(v.x) < kReach && std::abs(v.y) < kReach;
}

float unitOf(const Node& node) {
    return isOnOverlay(node) ? kPixelsPerUnit : 1;
}

bool Piece::isCloseTo(const Piece& other) const {
    constexpr float kTolerance = kThinnest / 2;
    const auto isClose = [](Vec2 a, Vec2 b) { return distance(a, b) < kTolerance; };
    return count == other.count && std::abs(radius - other.radius) < kTolerance &&
           std::ranges::equal(points, other.points, isClose);
}

List<Piece> piecesOf(const Collider& collider, const Matrix& matrix) {
    List<Piece> pieces = localPiecesOf(collider);
    for (Piece& piece : pieces) {
        // Only the points in use are moved. The rest stay at zero, which `isCloseTo` needs, as it
        // compares all four.
        for (Vec2& point : std::span(piece.points).first(static_cast<std::size_t>(piece.count))) {
            point = matrix.point(point).xy();
        }
        piece.radius *= std::max(length(matrix.x.xy()), length(matrix.y.xy()));
    }
    std::erase_if(pieces, [](const Piece& piece) { return !isUsable(piece); });
    return pieces;
}

List<Piece> worldPiecesOf(const Collider& collider) {
    const float scale = 1 / unitOf(collider.node());
    return piecesOf(collider, Matrix{{scale, 0}, {0, scale}} * collider.node().worldMatrix());
}

Shape::Shape(const Piece& piece) {
    std::array<b2Vec2, 4> points{};
    std::ranges::transform(piece.points, points.begin(), toBox2d);
    if (piece.count == 1) {
        auto& circle = shape_.emplace<b2CircleShape>();
        circle.m_p = points[0];
        circle.m_radius = piece.radius;
    } else if (piece.count == 2) {
        shape_.emplace<b2EdgeShape>().SetTwoSided(points[0], points[1]);
    } else {
        // `Set` builds the hull itself, so a piece that a mirroring matrix has turned clockwise
        // still works.
        shape_.emplace<b2PolygonShape>().Set(points.data(), piece.count);
    }
}

// The pointer leads into this object and is good only as long as it lives.
const b2Shape* Shape::get() const {
    return std::visit([](const b2Shape& shape) { return &shape; }, shape_);
}

bool overlap(const List<Piece>& some, const List<Piece>& others) {
    const b2Transform inPlace({0, 0}, b2Rot(0));
    return std::ranges::any_of(some, [&](const Piece& piece) {
        const Shape shape(piece);
        return std::ranges::any_of(others, [&](const Piece& other) {
            return b2TestOverlap(shape.get(), 0, Shape(other).get(), 0, inPlace, inPlace);
        });
    });
}

} // namespace engine::physics
