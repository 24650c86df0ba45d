/*
 * Cuts flat triangles into strips between a bend's creases and adds each strip to a draw list,
 * moved and shaded. A triangle is first clipped to its own pixel rectangle, then its corners are
 * carried back from target pixels to the plane of the bend's node, cut there, and taken forward
 * again to target pixels. The clipping has to come first, because the rectangle is given in the
 * pixels of the flat picture. Polygons stay convex throughout, which both the half-plane cuts and
 * the final triangle fan rely on.
 */
#include "engine/draw/bending.h"

#include "engine/draw/Bend.h"
#include "engine/draw/Geometry.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

using platform::Vertex;
using Polygon = std::vector<Vertex>;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 placeOf(const Vertex& vertex) {
    return {vertex.x, vertex.y};
}

// The share is clamped, so the result stays between the two bytes and fits the cast. From 0 to 200
// at a share of 0.25 gives 50, and a share of 1.5 gives 200.
std::uint8_t mixed(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<std::uint8_t>(std::lround(mix<float>(from, to, std::clamp(share, 0.0F, 1.0F))));
}

Vertex between(const Vertex& a, const Vertex& b, float share) {
    const platform::Rgba color{mixed(a.color.r, b.color.r, share), mixed(a.color.g, b.color.g, share),
                               mixed(a.color.b, b.color.b, share), mixed(a.color.a, b.color.a, share)};
    return {mix(a.x, b.x, share), mix(a.y, b.y, share), color, mix(a.u, b.u, share), mix(a.v, b.v, share)};
}

/// The part of a convex polygon that lies at least `least` along `way`.
Polygon beyond(const Polygon& polygon, Vec2 way, float least) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = dot(placeOf(from), way) - least;
        const float toDepth = dot(placeOf(to), way) - least;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        // An edge that changes sides gains a corner on the cut. Depths of 3 and -1 give a share of
        // 3 / 4, three quarters of the way to `to`. As one depth is negative and the other is not,
        // the divisor cannot be zero.
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            kept.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

// The upper limit is the same cut turned round: at most `to` along `way` is at least `-to` along
// `-way`.
Polygon strip(const Polygon& polygon, Vec2 way, float from, float to) {
    return beyond(beyond(polygon, way, from), -way, -to);
}

Polygon inside(const Polygon& polygon, platform::PixelRect clip) {
    const auto along = [](const Polygon& whole, Vec2 way, int from, int length) {
        return strip(whole, way, static_cast<float>(from), static_cast<float>(from + length));
    };
    return along(along(polygon, {1, 0}, clip.x, clip.width), {0, 1}, clip.y, clip.height);
}

/// Moves and shades a piece that lies between two neighbouring creases.
void bendPiece(Polygon& piece, const Bend& bend, const Bend::Crease& near, const Bend::Crease& far,
               const Matrix& toTarget) {
    for (Vertex& vertex : piece) {
        const float at = dot(placeOf(vertex) - bend.origin, bend.across);
        const float share = (at - near.at) / (far.at - near.at);
        // Only the distance along `across` changes. With creases at 10 and 20 shown at 10 and 16,
        // a corner at 15 has a share of 0.5, is shown at 13 and so moves by -2.
        const Vec3 pixel = toTarget.point(placeOf(vertex) + bend.across * (mix(near.shownAt, far.shownAt, share) - at));
        const float light = mix(near.light, far.light, share);
        const platform::Rgba ink = vertex.color;
        vertex.x = pixel.x;
        vertex.y = pixel.y;
        // Shading mixes from black, so a light of 1 or more leaves the colour as it is. Alpha is
        // kept.
        vertex.color = {mixed(0, ink.r, light), mixed(0, ink.g, light), mixed(0, ink.b, light), ink.a};
    }
}

// Needs at least three corners. The triangles share corner 0: five corners give 0 1 2, 0 2 3 and 0
// 3 4, which is nine indices.
void addFan(DrawList& list, const DrawList::Triangle& like, platform::PixelRect clip, const Polygon& polygon) {
    const int corners = static_cast<int>(polygon.size());
    DrawList::Mesh mesh = list.add(like.sheet, like.blend, clip, corners, 3 * (corners - 2));
    std::ranges::copy(polygon, mesh.vertices);
    for (int corner = 2; corner < corners; ++corner) {
        for (const int index : {0, corner - 1, corner}) {
            *mesh.indices++ = mesh.firstVertex + index;
        }
    }
}

} // namespace

void addBent(DrawList& list, const DrawList& flat, const PlacedGraphic& placed, const Matrix& toTarget) {
    const Bend& bend = *placed.bend;
    const Matrix space = toTarget * viewOf(bend.node()) * bend.node().worldMatrix();
    const platform::PixelRect clip = pixelsOf(boundsOf(placed.bentClip, toTarget));
    // Creases are measured from the bend's origin but `strip` compares plain dot products, so the
    // origin's own depth is added to both limits.
    const float start = dot(bend.origin, bend.across);
    flat.forEachTriangle([&](const DrawList::Triangle& triangle) {
        Polygon sheet = inside({triangle.corners.begin(), triangle.corners.end()}, triangle.clip);
        for (Vertex& vertex : sheet) {
            const Vec2 local = flatInverse(space, placeOf(vertex)).value_or(Vec2{});
            vertex.x = bend.mirrored ? -local.x : local.x;
            vertex.y = local.y;
        }
        // What lies before the first crease or after the last one is dropped, and fewer than two
        // creases draw nothing.
        for (int i = 1; i < bend.creases.count(); ++i) {
            const Bend::Crease& near = bend.creases[i - 1];
            const Bend::Crease& far = bend.creases[i];
            Polygon piece = strip(sheet, bend.across, start + near.at, start + far.at);
            // Fewer than three corners cover no area and make no fan. Two creases in the same
            // place would make `bendPiece` divide by zero.
            if (piece.size() >= 3 && far.at > near.at) {
                bendPiece(piece, bend, near, far, space);
                addFan(list, triangle, clip, piece);
            }
        }
    });
}

} // namespace engine
