#include "engine/draw/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using platform::PixelRect;

constexpr platform::PixelSize kSize{400, 300};
constexpr PixelRect kWhole{0, 0, 400, 300};

struct Square {
    int x;
    int y;
    platform::Rgba color{200, 0, 0, 255};
    int width = 20;
    int height = 20;
};

/// Each square is two untextured triangles, 20 pixels wide unless it says otherwise, in the order given.
DrawList frameOf(const std::vector<Square>& squares, platform::Rgba background = {}) {
    DrawList list;
    list.reset(kSize);
    list.background = background;
    for (const Square& square : squares) {
        const DrawList::Mesh mesh = list.add(nullptr, platform::Blend::Normal, kWhole, 4, 6);
        const auto x = static_cast<float>(square.x);
        const auto y = static_cast<float>(square.y);
        const auto right = x + static_cast<float>(square.width);
        const auto bottom = y + static_cast<float>(square.height);
        mesh.vertices[0] = {x, y, square.color};
        mesh.vertices[1] = {right, y, square.color};
        mesh.vertices[2] = {right, bottom, square.color};
        mesh.vertices[3] = {x, bottom, square.color};
        for (int i = 0; const int corner : {0, 1, 2, 0, 2, 3}) {
            mesh.indices[i++] = mesh.firstVertex + corner;
        }
    }
    return list;
}

/// Whether every pixel of the box lies in one of the areas.
bool covers(const std::vector<PixelRect>& areas, PixelRect box) {
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            if (!std::ranges::any_of(areas, [&](const PixelRect& area) {
                    return area.x <= x && x < area.x + area.width && area.y <= y && y < area.y + area.height;
                })) {
                return false;
            }
        }
    }
    return true;
}

bool touches(const std::vector<PixelRect>& areas, PixelRect box) {
    return std::ranges::any_of(areas, [&](const PixelRect& area) {
        return area.x < box.x + box.width && box.x < area.x + area.width && area.y < box.y + box.height &&
               box.y < area.y + area.height;
    });
}

TEST(DrawList, WhatChangedCoversTheOldAndNewPlaceAndNothingThatStayed) {
    struct Case {
        const char* what;
        std::vector<Square> before;
        std::vector<Square> after;
        std::vector<PixelRect> changed;   ///< Each must be covered.
        std::vector<PixelRect> unchanged; ///< None may be touched.
    };
    const Square still{300, 200};
    const std::vector<Case> cases{
        {"the same", {{10, 10}, still}, {{10, 10}, still}, {}, {{0, 0, 400, 300}}},
        {"moved", {{10, 10}, still}, {{100, 10}, still}, {{10, 10, 20, 20}, {100, 10, 20, 20}}, {{300, 200, 20, 20}}},
        {"came", {still}, {{10, 10}, still}, {{10, 10, 20, 20}}, {{300, 200, 20, 20}}},
        {"went", {{10, 10}, still}, {still}, {{10, 10, 20, 20}}, {{300, 200, 20, 20}}},
        {"recoloured",
         {{10, 10}, still},
         {{10, 10, {0, 0, 200, 255}}, still},
         {{10, 10, 20, 20}},
         {{300, 200, 20, 20}}},
        // Neither moved, but the other one is on top now.
        {"swapped in the order",
         {{10, 10}, {20, 20, {0, 200, 0, 255}}, still},
         {{20, 20, {0, 200, 0, 255}}, {10, 10}, still},
         {{20, 20, 10, 10}},
         {{300, 200, 20, 20}}},
        // Far apart but for where they cross, which is drawn only once, and nothing between their arms.
        {"crossing strips",
         {still},
         {{0, 100, {}, 280, 10}, {100, 0, {}, 10, 280}, still},
         {{0, 100, 280, 10}, {100, 0, 10, 280}},
         {{300, 200, 20, 20}, {200, 30, 20, 20}, {20, 200, 20, 20}}},
    };
    for (const Case& test : cases) {
        const std::vector<PixelRect> areas = frameOf(test.after).changedSince(frameOf(test.before));
        for (const PixelRect& box : test.changed) {
            EXPECT_TRUE(covers(areas, box)) << test.what << " " << box.x << "," << box.y;
        }
        for (const PixelRect& box : test.unchanged) {
            EXPECT_FALSE(touches(areas, box)) << test.what << " " << box.x << "," << box.y;
        }
        // What is drawn over an area, as the desktop's home button is, must not be drawn twice anywhere.
        for (std::size_t one = 0; one < areas.size(); ++one) {
            EXPECT_FALSE(
                touches(std::vector(areas.begin() + static_cast<std::ptrdiff_t>(one) + 1, areas.end()), areas[one]))
                << test.what << ": two areas overlap";
        }
    }
}

TEST(DrawList, ANewBackgroundOrSizeChangesTheWholeTarget) {
    const DrawList before = frameOf({{10, 10}});
    EXPECT_EQ(frameOf({{10, 10}}, {1, 2, 3, 255}).changedSince(before), std::vector{kWhole});
    DrawList smaller;
    smaller.reset({200, 100});
    EXPECT_EQ(frameOf({{10, 10}}).changedSince(smaller), std::vector{kWhole});
}

/// A graphic of one or more quads, given by their corners, where they should be before they are rounded.
struct Quad {
    std::array<Vec2, 4> corners;
    platform::Rgba color{200, 0, 0, 255};
    float u = 0; ///< Of every corner.
};

DrawList quadsOf(const std::vector<std::vector<Quad>>& graphics, platform::PixelSize size = kSize) {
    DrawList list;
    list.reset(size);
    for (const std::vector<Quad>& graphic : graphics) {
        list.beginGraphic();
        for (const Quad& quad : graphic) {
            const DrawList::Mesh mesh = list.add(nullptr, platform::Blend::Normal, kWhole, 4, 6);
            for (std::size_t at = 0; at < 4; ++at) {
                mesh.vertices[at] = {quad.corners[at].x, quad.corners[at].y, quad.color, quad.u, 0};
            }
            for (int i = 0; const int corner : {0, 1, 2, 0, 2, 3}) {
                mesh.indices[i++] = mesh.firstVertex + corner;
            }
        }
    }
    return list;
}

/// A square of 20 with its top left corner at x, y, and each side moved out by `grown`.
Quad grownSquare(float x, float y, float grown) {
    return {{Vec2{x - grown, y - grown},
             {x + 20 + grown, y - grown},
             {x + 20 + grown, y + 20 + grown},
             {x - grown, y + 20 + grown}}};
}

std::vector<Vec2> cornersOf(const DrawList& list) {
    std::vector<Vec2> corners;
    list.forEachTriangle([&](const DrawList::Triangle& triangle) {
        for (const platform::Vertex& corner : triangle.corners) {
            corners.emplace_back(corner.x, corner.y);
        }
    });
    return corners;
}

std::vector<Vec2> rounded(std::vector<Vec2> corners) {
    for (Vec2& corner : corners) {
        corner = {std::round(corner.x), std::round(corner.y)};
    }
    return corners;
}

// A square that grows by a quarter of a pixel on each side in each frame, its sides a pixel apart in when they cross
// to the next pixel, beside one that slides a fifth of a pixel: rounded each on its own, some corner would move in
// nearly every frame.
TEST(DrawList, ASlowMotionMovesWholePixelsAtATimeAndAllOfAGraphicAtOnce) {
    static constexpr int kFrames = 40;
    const auto frameAt = [](int frame) {
        const auto step = static_cast<float>(std::min(frame, kFrames));
        // The grower and a square that is part of it, and the slider.
        return quadsOf({{grownSquare(100.1F, 100.35F, step / 4), grownSquare(200.6F, 100.85F, step / 4)},
                        {grownSquare(10.3F + step / 5, 200.4F, 0)}});
    };
    DrawList shown = frameAt(0);
    shown.moveToWholePixels();
    // Of the grower.
    int changes = 0;
    int changesRoundedEach = 0;
    for (int frame = 1; frame <= kFrames + 1; ++frame) {
        DrawList drawing = frameAt(frame);
        const std::vector<Vec2> exact = cornersOf(drawing);
        const std::vector<Vec2> before = cornersOf(shown);
        drawing.moveToWholePixels(&shown, 1);
        const std::vector<Vec2> now = cornersOf(drawing);
        ASSERT_EQ(now.size(), exact.size());
        for (std::size_t at = 0; at < now.size(); ++at) {
            EXPECT_LE(std::abs(now[at].x - exact[at].x), 1) << "frame " << frame;
            EXPECT_LE(std::abs(now[at].y - exact[at].y), 1) << "frame " << frame;
        }
        // Each graphic either keeps every corner it showed with or takes every corner's nearest pixel.
        const std::vector<Vec2> nearest = rounded(exact);
        const std::vector<Vec2> nearestBefore = rounded(cornersOf(frameAt(frame - 1)));
        const auto grower = [](const std::vector<Vec2>& corners) {
            return std::vector(corners.begin(), corners.begin() + 12);
        };
        const auto slider = [](const std::vector<Vec2>& corners) {
            return std::vector(corners.begin() + 12, corners.end());
        };
        for (const auto& part : {+grower, +slider}) {
            EXPECT_TRUE(part(now) == part(before) || part(now) == part(nearest)) << "frame " << frame;
        }
        changes += grower(now) != grower(before) ? 1 : 0;
        changesRoundedEach += grower(nearest) != grower(nearestBefore) ? 1 : 0;
        if (frame == kFrames + 1) {
            EXPECT_EQ(now, nearest) << "what stands still shows at its nearest pixels";
        }
        shown = std::move(drawing);
    }
    EXPECT_GE(changesRoundedEach, kFrames * 3 / 4);
    EXPECT_LE(changes, kFrames / 2);
}

TEST(DrawList, OnlyAGraphicThatMovedALittleAndIsOtherwiseTheSameKeepsItsCorners) {
    const Quad at{grownSquare(100, 100, 0)};
    DrawList shown = quadsOf({{at}, {grownSquare(200, 100, 0)}});
    shown.moveToWholePixels();
    struct Case {
        const char* what;
        DrawList drawing;
        bool holds;
    };
    Quad recoloured = grownSquare(100.6F, 100, 0);
    recoloured.color = {0, 0, 200, 255};
    Quad otherTexels = grownSquare(100.6F, 100, 0);
    otherTexels.u = 0.5F;
    std::vector<Case> cases;
    cases.push_back({"moved less than a pixel", quadsOf({{grownSquare(100.6F, 100.7F, 0)}}), true});
    cases.push_back({"moved more than a pixel", quadsOf({{grownSquare(101.2F, 100, 0)}}), false});
    cases.push_back({"recoloured", quadsOf({{recoloured}}), false});
    cases.push_back({"other texels", quadsOf({{otherTexels}}), false});
    cases.push_back({"with a quad more", quadsOf({{grownSquare(100.6F, 100, 0), at}}), false});
    cases.push_back({"on a larger target", quadsOf({{grownSquare(100.6F, 100, 0)}}, {800, 600}), false});
    for (Case& test : cases) {
        const std::vector<Vec2> nearest = rounded(cornersOf(test.drawing));
        test.drawing.moveToWholePixels(&shown, 1);
        const std::vector<Vec2> now = cornersOf(test.drawing);
        EXPECT_EQ(std::vector(now.begin(), now.begin() + 6),
                  test.holds ? rounded(cornersOf(quadsOf({{at}}))) : std::vector(nearest.begin(), nearest.begin() + 6))
            << test.what;
    }
}

} // namespace
} // namespace engine
