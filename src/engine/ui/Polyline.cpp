#include "engine/ui/Polyline.h"

#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Canvas.h"

#include <array>

namespace engine {
namespace {

/// Joins are this dot, and segments its middle column drawn out. The clear margin smooths the edges of both.
constexpr const char* kDot =
    R"(<svg width="32" height="32" viewBox="0 0 32 32"><circle cx="16" cy="16" r="8" fill="#fff"/></svg>)";
constexpr float kDotPictureWidths = 2;

void drawSegment(Painter& painter, const Sheet* dot, Vec2 from, Vec2 to, float side, Color color) {
    constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
    const Vec3 along = normalized(to - from);
    const Vec2 aside = Vec2{-along.y, along.x} * (side / 2);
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
        painter.setSpace(viewOf(node()));
    }
    if (!dot_) {
        dot_ = Picture::fromBytes("dot", kDot);
    }
    const float side = width * kDotPictureWidths;
    const Sheet* dot = painter.sheetOf(dot_, {side, side});
    for (int index = 0; index < points.count(); ++index) {
        const Vec2 point = points[index].xy();
        if (index > 0) {
            drawSegment(painter, dot, points[index - 1].xy(), point, side, color);
        }
        painter.quad(dot, boxAround(point, {side, side}), color);
    }
}

} // namespace engine
