#include "platform/Picture.h"
#include "platform/Error.h"
#include "platform/svg/Svg.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::string_literals;

constexpr Rgba kRed{255, 0, 0, 255};

TEST(Picture, PngKeepsEveryPixel) {
    Picture picture({3, 2}, kRed);
    picture.at(2, 1) = {10, 20, 30, 40};
    const Bytes png = encodePng(picture);
    EXPECT_EQ(probePicture(png).size, picture.size);
    EXPECT_EQ(decodePicture(png).pixels, picture.pixels);
    EXPECT_EQ(probePicture(png).density, 1);
}

TEST(Picture, PngTellsHowManyPixelsMakeOne) {
    const Picture picture({6, 4}, kRed);
    const Bytes png = encodePng(picture, 2);
    EXPECT_EQ(probePicture(png).size, picture.size);
    EXPECT_EQ(probePicture(png).density, 2);
    EXPECT_EQ(decodePicture(png).pixels, picture.pixels) << "other readers pass over the chunk";
}

TEST(Picture, ThePlayerShowsNoSvg) {
    // Drawn with dashes this short, the reader would never return.
    const Bytes endlessDashes = "<svg width='9' height='9'><path d='M0 0L9 9' stroke='#000' "
                                "stroke-dasharray='0.000002'/></svg>";
    for (const Bytes& svg : {endlessDashes, "<?xml version='1.0'?>\n<svg width='8' height='8'/>"s}) {
        EXPECT_THAT([&] { probePicture(svg); }, testing::ThrowsMessage<Error>(testing::HasSubstr("SVG")));
        EXPECT_THROW(decodePicture(svg), Error);
    }
}

TEST(Picture, DecodesJpeg) {
    // Sixteen by eight pixels of mid grey: one code in each table, and two blocks that are all zeros.
    const Bytes oneCode = "\1"s + Bytes(16, '\0');
    const Bytes jpeg = "\xff\xd8\xff\xdb\0\x43\0"s + Bytes(64, '\1') + "\xff\xc4\0\x14\0"s + oneCode +
                       "\xff\xc4\0\x14\x10"s + oneCode + "\xff\xc0\0\x0b\x08\0\x08\0\x10\1\1\x11\0"s +
                       "\xff\xda\0\x08\1\1\0\0\x3f\0\x0f\xff\xd9"s;
    EXPECT_EQ(probePicture(jpeg).size, (PixelSize{16, 8}));
    EXPECT_EQ(decodePicture(jpeg).at(15, 7), (Rgba{128, 128, 128, 255}));
}

TEST(Picture, SvgHasANaturalSizeAndStretchesToAnyOther) {
    const std::pair<std::string, PixelSize> roots[] = {
        {"width='20' height='10'", {20, 10}},
        {"stroke-width='3' viewBox=\"0,0, 20 10\"", {20, 10}},
        {"width='1em' height='1em' viewBox='0 0 20 10' preserveAspectRatio='xMidYMid meet'", {20, 10}},
        {"width='40px' height='20px' viewBox='0 0 20 10'", {40, 20}},
    };
    for (const auto& [attributes, size] : roots) {
        SCOPED_TRACE(attributes);
        const Bytes svg =
            "<?xml version='1.0'?><svg " + attributes + "><rect width='10' height='10' fill='red'/></svg>";
        EXPECT_TRUE(svg::isSvg(svg));
        EXPECT_EQ(svg::naturalSize(svg), size);
        const Picture tall = svg::rasterize(svg, {50, 90});
        EXPECT_EQ(tall.at(0, 0), kRed);
        EXPECT_EQ(tall.at(23, 88), kRed);
        EXPECT_EQ(tall.at(27, 88).a, 0);
    }
}

TEST(Picture, RefusesBrokenAndHugeFiles) {
    const Bytes png = encodePng(Picture({64, 64}, kRed));
    for (const Bytes& broken :
         {""s, "<html></html>"s, "<svg>"s, "\xff\xd8\xff"s, png.substr(0, 20), png.substr(0, 60)}) {
        EXPECT_THROW(decodePicture(broken), Error);
    }
    for (const Bytes& huge : {Bytes(png).replace(16, 4, "\0\1\0\0"s), "\xff\xd8\xff\xc0\0\x0b\x08\xf0\0\xf0\0"s}) {
        EXPECT_THAT([&] { probePicture(huge); }, testing::ThrowsMessage<Error>(testing::HasSubstr("too large")));
    }
    EXPECT_THROW(svg::naturalSize("<svg width='5000' height='5000'/>"), Error);
    EXPECT_THROW(svg::rasterize("<svg width='1' height='1'/>", {100000, 1}), Error);
}

} // namespace
} // namespace platform
