/*
 * Draws a line as textured strips with a round dot at each point. Both use one generated picture,
 * made at the first drawing and kept by the polyline, so ends, joins and edges share the same
 * softness.
 */
#include "engine/ui/Polyline.h"

#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Canvas.h"
#include "platform/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kDotPictureWidths = 2;

/// Joins are a white dot, half as wide as its picture, and segments its middle column drawn out. The clear margin
/// smooths the edges of both.
Picture dotPicture() {
    constexpr int kSide = 64;
    // A radius of 16 in a picture 64 wide leaves 16 clear pixels on each side.
    constexpr float kRadius = kSide / kDotPictureWidths / 2;
    constexpr float kCentre = kSide / 2.0F;
    // The clear pixels are white too, so blending between neighbours at the rim does not darken
    // it.
    platform::Picture dot({kSide, kSide}, {255, 255, 255, 0});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5F - kCentre, static_cast<float>(y) + 0.5F - kCentre);
            // Alpha falls over one pixel: full at distance 15.5, half at 16, none at 16.5.
            dot.at(x, y).a = static_cast<std::uint8_t>(std::clamp(kRadius + 0.5F - distance, 0.0F, 1.0F) * 255);
        }
    }
    return Picture::fromBytes("dot", platform::encodePng(dot));
}

void drawSegment(Painter& painter, const Sheet* dot, Vec2 from, Vec2 to, float side, Color color) {
    constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
    const Vec3 along = normalized(to - from);
    // Points to the left of the direction of travel, half the picture's side long.
    const Vec2 aside = Vec2{-along.y, along.x} * (side / 2);
    // The first share stays at 0.5 and the second runs from 0 to 1 across the line, so the strip
    // has the dot's own profile at any length.
    const std::array<Painter::Corner, 4> corners{{{from - aside, {0.5F, 0}, color},
                                                  {to - aside, {0.5F, 0}, color},
                                                  {to + aside, {0.5F, 1}, color},
                                                  {from + aside, {0.5F, 1}, color}}};
    painter.triangles(dot, corners, kIndices);
}

} // namespace

ENGINE_COMPONENT(Polyline, "Polyline");

void Polyline::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("points", &Polyline::points);
    schema.optional("width", &Polyline::width);
    schema.optional("worldSpace", &Polyline::worldSpace);
}

void Polyline::draw(Painter& painter) {
    if (points.empty() || !(width > 0)) {
        return;
    }
    if (worldSpace) {
        // Replaces the node's space, so its position, turn and scale no longer affect the points.
        painter.setSpace(viewOf(node()));
    }
    if (!dot_) {
        dot_ = dotPicture();
    }
    // The visible dot fills half its picture, so a width of 0.1 needs a side of 0.2.
    const float side = width * kDotPictureWidths;
    const Sheet* dot = painter.sheetOf(dot_, {side, side});
    for (int index = 0; index < points.count(); ++index) {
        const Vec2 point = points[index].xy();
        // The first point has no segment before it, so a single point leaves just its dot.
        if (index > 0) {
            drawSegment(painter, dot, points[index - 1].xy(), point, side, color);
        }
        painter.quad(dot, boxAround(point, {side, side}), color);
    }
}

} // namespace engine
