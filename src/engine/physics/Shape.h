#pragma once

#include "engine/input/Collider.h"

#include <box2d/box2d.h>

#include <array>
#include <variant>

// Colliders as Box2D sees them. Only the sources of this folder include this.
namespace engine::physics {

inline b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

/// Rules out what is not a number, and lengths at which the solver has no precision left.
bool isWithinReach(Vec2 v);
/// The node's world lengths to one of the solver's: 100 on an overlay, otherwise 1.
float unitOf(const Node& node);

/// A convex part of a shape: a circle round one point, an edge between two, or a triangle or quadrangle.
struct Piece {
    std::array<Vec2, 4> points{};
    int count = 0;
    float radius = 0;

    bool isCloseTo(const Piece& other) const;
};

/// What `matrix` makes of the collider. Parts that are flattened to nothing or out of reach are left out, and a circle
/// stays a circle, by the larger of the two scales.
List<Piece> piecesOf(const Collider& collider, const Matrix& matrix);
/// In the solver's world.
List<Piece> worldPiecesOf(const Collider& collider);

/// A piece that Box2D can use.
class Shape {
public:
    explicit Shape(const Piece& piece);

    const b2Shape* get() const;

private:
    std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape> shape_;
};

bool overlap(const List<Piece>& some, const List<Piece>& others);

} // namespace engine::physics
