#include "platform/software/Raster.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace platform::raster {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};

/// A picture whose every texel differs from its neighbours, with clear and see-through texels among them.
Sheet patterned(PixelSize size) {
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int alphas[] = {0, 255, 255, 90};
            picture.at(x, y) = {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53),
                                static_cast<std::uint8_t>((x + y) * 11),
                                static_cast<std::uint8_t>(alphas[(x * 3 + y) % 4])};
        }
    }
    Sheet sheet(size);
    sheet.put(picture, 0, 0);
    return sheet;
}

/// A picture of 60 by 40 pixels, or as wide as asked, turned about a middle at x, y.
std::array<Vertex, 4> turnedQuad(float angle, Rgba tint = {255, 255, 255, 255}, float x = 10, float y = 24,
                                 float width = 60) {
    const auto corner = [&](float dx, float dy, float u, float v) {
        return Vertex{x + dx * std::cos(angle) - dy * std::sin(angle), y + dx * std::sin(angle) + dy * std::cos(angle),
                      tint, u, v};
    };
    const float halfWidth = width / 2;
    return {corner(-halfWidth, -20, 0, 0), corner(halfWidth, -20, 1, 0), corner(halfWidth, 20, 1, 1),
            corner(-halfWidth, 20, 0, 1)};
}

constexpr std::array kQuad{0, 1, 2, 0, 2, 3};

Picture read(Sheet& sheet) {
    Picture picture(sheet.size());
    for (int y = 0; y < sheet.size().height; ++y) {
        for (int x = 0; x < sheet.size().width; ++x) {
            picture.at(x, y) = rgbaOf(sheet.row(y)[x]);
        }
    }
    return picture;
}

// A frame drawn only in some areas must match the whole frame there, pixel for pixel, however the runs are cut:
// also far along a wide screen, where a texel's place is the sum of many steps.
TEST(Raster, DrawnInPiecesItIsTheSameAsDrawnWhole) {
    const Sheet texture = patterned({331, 17});
    for (const float angle : {0.0F, 0.01F, 0.3F, 1.2F}) {
        for (const Rgba tint : {Rgba{255, 255, 255, 255}, Rgba{200, 120, 255, 160}}) {
            const auto quad = turnedQuad(angle, tint, 700, 24, 1500);
            const PixelSize size{1400, 48};
            Sheet whole(size, kBlack);
            drawTriangles(whole.pixels(), {0, 0, size.width, size.height}, &texture, quad, kQuad, Blend::Normal);
            Sheet pieces(size, kBlack);
            for (int x = 0; x < size.width; x += 7) {
                for (int y = 0; y < size.height; y += 5) {
                    drawTriangles(pieces.pixels(), {x, y, 7, 5}, &texture, quad, kQuad, Blend::Normal);
                }
            }
            EXPECT_EQ(read(whole).pixels, read(pieces).pixels) << "turned by " << angle;
        }
    }
}

// Two triangles that share an edge blend every pixel of it once: half-clear red over black shows no seam and no
// doubled line, at any turn.
TEST(Raster, TrianglesThatShareAnEdgeCoverItOnce) {
    for (const float angle : {0.0F, 0.25F, 0.785398F, 2.0F}) {
        Sheet screen({64, 48}, kBlack);
        // Square, so that unturned its diagonal runs through the centres of pixels.
        const auto quad = turnedQuad(angle, {255, 0, 0, 128}, 10, 24, 40);
        drawTriangles(screen.pixels(), {0, 0, 64, 48}, nullptr, quad, kQuad, Blend::Normal);
        const Picture shot = read(screen);
        int covered = 0;
        for (const Rgba& pixel : shot.pixels) {
            ASSERT_TRUE(pixel == kBlack || pixel == (Rgba{128, 0, 0, 255})) << int{pixel.r} << " at turn " << angle;
            covered += pixel == kBlack ? 0 : 1;
        }
        // The square's 1,600 pixels, less what lies beyond the screen's left edge.
        EXPECT_GT(covered, 800) << angle;
        EXPECT_LT(covered, 1300) << angle;
    }
}

TEST(Raster, BlendsAddsAndTintsAsTheScreenDoes) {
    Picture picture({1, 1}, {200, 100, 50, 128});
    Sheet texture({1, 1});
    texture.put(picture, 0, 0);
    const std::array square{Vertex{0, 0, {255, 255, 255, 255}, 0, 0}, Vertex{4, 0, {255, 255, 255, 255}, 1, 0},
                            Vertex{4, 4, {255, 255, 255, 255}, 1, 1}, Vertex{0, 4, {255, 255, 255, 255}, 0, 1}};
    Sheet screen({4, 4}, {0, 0, 200, 255});
    drawTriangles(screen.pixels(), {0, 0, 4, 4}, &texture, square, kQuad, Blend::Normal);
    EXPECT_EQ(rgbaOf(screen.row(1)[1]), (Rgba{100, 50, 125, 255}));
    drawTriangles(screen.pixels(), {0, 0, 4, 4}, &texture, square, kQuad, Blend::Additive);
    EXPECT_EQ(rgbaOf(screen.row(2)[2]), (Rgba{200, 100, 150, 255}));

    // On a clear target the alpha adds up as over any other: a + d * (1 - a).
    Sheet clear({4, 4}, {0, 0, 0, 128});
    drawTriangles(clear.pixels(), {0, 0, 4, 4}, &texture, square, kQuad, Blend::Normal);
    EXPECT_EQ(rgbaOf(clear.row(0)[0]).a, 192);
}

// Corners far away, beyond any texel, or no numbers at all, draw what lies on the screen or nothing, and read
// nothing outside the texture.
TEST(Raster, CornersFarAwayOrNoNumbersDrawNothingOutside) {
    const Sheet texture = patterned({5, 3});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::array far{
        Vertex{-4.0e5F, -3.0e5F, {255, 255, 255, 255}, -2, -2}, Vertex{4.0e5F, -3.0e5F, {255, 255, 255, 255}, 3, -2},
        Vertex{0, 5.0e5F, {255, 255, 255, 255}, 0.5F, 3}, Vertex{nan, 0, {}, 0, 0}, Vertex{1.0e30F, 0, {}, 0, 0}};
    const std::array indices{0, 1, 2, 0, 3, 2, 4, 1, 2, 0, 1, 7};
    Sheet screen({64, 48}, kBlack);
    drawTriangles(screen.pixels(), {0, 0, 64, 48}, &texture, far, indices, Blend::Normal);
    const Picture shot = read(screen);
    EXPECT_NE(shot.at(32, 24), kBlack);
}

} // namespace
} // namespace platform::raster
