#include "platform/media/CodedPicture.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct Coded {
    const char* what;
    bool isBt709;
    bool isFullRange;
    std::uint8_t y, u, v;
    Rgba expected;
};

/// The colours that each standard and range gives its black, white and primaries, as a reference decoder gives them.
TEST(CodedPicture, TurnsEachStandardsPlanesIntoItsColours) {
    const Coded cases[] = {
        {"narrow black", false, false, 16, 128, 128, {0, 0, 0, 255}},
        {"narrow white", false, false, 235, 128, 128, {255, 255, 255, 255}},
        {"narrow red", false, false, 81, 90, 240, {255, 0, 0, 255}},
        {"narrow blue", false, false, 41, 240, 110, {0, 0, 255, 255}},
        {"full white", false, true, 255, 128, 128, {255, 255, 255, 255}},
        {"full grey", false, true, 128, 128, 128, {128, 128, 128, 255}},
        {"newer red", true, false, 63, 102, 240, {255, 0, 0, 255}},
        {"newer green", true, false, 173, 42, 26, {0, 255, 0, 255}},
    };
    for (const Coded& each : cases) {
        CodedPicture coded{.isBt709 = each.isBt709, .isFullRange = each.isFullRange};
        coded.resize({2, 2});
        const auto [y, u, v] = coded.starts();
        std::fill_n(y, 4, each.y);
        *u = each.u;
        *v = each.v;
        Picture picture;
        coded.convert(picture);
        const Rgba got = picture.at(1, 1);
        constexpr int kSlack = 2;
        EXPECT_NEAR(got.r, each.expected.r, kSlack) << each.what;
        EXPECT_NEAR(got.g, each.expected.g, kSlack) << each.what;
        EXPECT_NEAR(got.b, each.expected.b, kSlack) << each.what;
        EXPECT_EQ(got.a, 255) << each.what;
    }
}

/// Each colour sample covers two by two pixels, also at an odd edge.
TEST(CodedPicture, SpreadsEachColourSampleOverItsFourPixelsUpToAnOddEdge) {
    CodedPicture coded;
    coded.resize({3, 3});
    const auto [y, u, v] = coded.starts();
    std::fill_n(y, 9, 128);
    std::fill_n(u, 4, 128);
    std::fill_n(v, 4, 128);
    v[3] = 240; // The lower right sample, which covers the last row and column alone.
    Picture picture;
    picture.pixels.assign(100, Rgba{});
    coded.convert(picture);
    ASSERT_EQ(picture.pixels.size(), 9U);
    EXPECT_EQ(picture.at(2, 2).r, 255);
    EXPECT_GT(picture.at(2, 2).r, picture.at(2, 2).g);
    for (const auto& [x, row] : {std::pair{0, 0}, {1, 1}, {2, 1}, {1, 2}}) {
        EXPECT_EQ(picture.at(x, row).r, picture.at(x, row).g) << x << "," << row;
    }
}

} // namespace
} // namespace platform
