#include "engine/draw/DrawList.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace engine
