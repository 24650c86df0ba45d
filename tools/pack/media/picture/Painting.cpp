/*
 * Decodes, scales, blends and encodes pictures, and sets single lines of text. SVG files are
 * rasterized directly at the size wanted, while other formats are decoded and resampled. Colours
 * are kept unmultiplied by their alpha, which is why blending has to divide by the resulting alpha
 * and why a silhouette can be made by changing the colour channels alone.
 */
#include "pack/media/picture/Painting.h"

#include "pack/data/Text.h"
#include "platform/Font.h"
#include "platform/svg/Svg.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace pack {

using platform::Picture;
using platform::PixelSize;
using platform::Rgba;

namespace {

constexpr int kOpaque = 255;
constexpr Rgba kOutlineColour{255, 255, 255, 255};
constexpr int kEmsPerOutline = 12;
constexpr double kLineHeightEms = 1.6;

// Needs a top that is not fully transparent, or alpha could be 0 and the division fail. With a top
// alpha of 128 on an opaque pixel, 127 of the bottom shows through, so 200 over 100 gives (200 *
// 128 + 100 * 127) / 255 = 150.
Rgba over(Rgba top, Rgba bottom) {
    const int showing = bottom.a * (kOpaque - top.a) / kOpaque;
    const int alpha = top.a + showing;
    const auto blend = [&](int upper, int lower) {
        return static_cast<uint8_t>((upper * top.a + lower * showing) / alpha);
    };
    return {blend(top.r, bottom.r), blend(top.g, bottom.g), blend(top.b, bottom.b), static_cast<uint8_t>(alpha)};
}

} // namespace

Picture drawAtSize(std::string_view file, PixelSize size) {
    if (platform::svg::isSvg(file)) {
        return platform::svg::rasterize(file, size);
    }
    const Picture source = platform::decodePicture(file);
    Picture scaled(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Takes the nearest source pixel, rounded down, without averaging: halving a width of
            // 100 reads column 6 for column 3.
            scaled.at(x, y) = source.at(x * source.size.width / size.width, y * source.size.height / size.height);
        }
    }
    return scaled;
}

PixelSize naturalSize(std::string_view file) {
    if (platform::svg::isSvg(file)) {
        return platform::svg::naturalSize(file);
    }
    const platform::PictureInfo info = platform::probePicture(file);
    return {std::max(1, info.size.width / info.density), std::max(1, info.size.height / info.density)};
}

platform::Bytes asPng(std::string_view file) {
    if (!platform::svg::isSvg(file)) {
        return platform::encodePng(platform::decodePicture(file));
    }
    // Twice over, and a small drawing as many times as it takes to be this wide, up to the most.
    constexpr int kLeastDensity = 2;
    constexpr int kMostDensity = 4;
    constexpr int kSharpSide = 512;
    const PixelSize natural = platform::svg::naturalSize(file);
    const int longest = std::max(natural.width, natural.height);
    // Rounds up: a longest side of 200 gives 3 and so 600 pixels, 100 would need 6 but is held to
    // 4, and 1000 still gets 2.
    int density = std::clamp((kSharpSide + longest - 1) / longest, kLeastDensity, kMostDensity);
    const auto fits = [&natural](int times) {
        const std::int64_t width = std::int64_t{natural.width} * times;
        const std::int64_t height = std::int64_t{natural.height} * times;
        return width <= platform::kMaxPictureSide && height <= platform::kMaxPictureSide &&
               width * height <= platform::kMaxPicturePixels;
    };
    // Large drawings step down until they are within the platform's limits, but not below their
    // natural size. The products are taken in 64 bits so that the test itself cannot overflow.
    while (density > 1 && !fits(density)) {
        --density;
    }
    const Picture drawn = platform::svg::rasterize(file, {natural.width * density, natural.height * density});
    return platform::encodePng(drawn, density);
}

PixelSize fitted(PixelSize natural, double width, double height, bool cover) {
    // For 200 by 100 in a box of 100 by 100 the scales are 0.5 and 1, so fitting gives 100 by 50
    // and covering gives 200 by 100.
    const auto [least, most] = std::minmax({width / natural.width, height / natural.height});
    const auto scaled = [scale = cover ? most : least](int side) {
        return std::max(1, int(std::lround(side * scale)));
    };
    return {scaled(natural.width), scaled(natural.height)};
}

Picture drawText(std::string_view text, int emPixels, int maxWidth, Rgba colour) {
    static std::mutex fontMutex;
    // Held for the whole drawing, so that one thread at a time uses the font.
    const std::scoped_lock lock(fontMutex);
    const auto font = platform::standardFont(platform::FontWeight::Bold);
    const std::u32string letters = engine::decodeUtf8(text);

    // Starts at 1 to leave half an em free at each end, where the outline has room. Advances that
    // add up to 4 make 5 ems, so a limit of 200 pixels allows an em of at most 40.
    double widthEms = 1;
    for (const char32_t letter : letters) {
        widthEms += font->advance(letter);
    }
    const int em = std::max(1, std::min(emPixels, static_cast<int>(maxWidth / widthEms)));
    Picture line({static_cast<int>(widthEms * em), static_cast<int>(kLineHeightEms * em)});
    // Centres the capitals in the line: the space above them equals the space below the baseline.
    const int baseline = static_cast<int>((kLineHeightEms + font->metrics().capHeight) / 2 * em);
    // All outlines go down before any letter is filled, or the outline of one letter would cover
    // the edge of the letter before it.
    for (const int outline : {1 + em / kEmsPerOutline, 0}) {
        double pen = em / 2.0;
        for (const char32_t letter : letters) {
            platform::Glyph glyph = font->rasterize(letter, em, outline);
            fillShape(glyph.picture, outline > 0 ? kOutlineColour : colour);
            paintOver(line, glyph.picture, static_cast<int>(pen) + glyph.left, baseline - glyph.top);
            pen += font->advance(letter) * static_cast<double>(em);
        }
    }
    return line;
}

void paintOver(Picture& canvas, const Picture& picture, int x, int y) {
    // The bounds clip the picture to the canvas, so it may lie partly or wholly outside.
    for (int row = std::max(0, -y); row < std::min(picture.size.height, canvas.size.height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(picture.size.width, canvas.size.width - x); ++column) {
            const Rgba top = picture.at(column, row);
            Rgba& pixel = canvas.at(x + column, y + row);
            // Skipping transparent pixels also keeps the divisor in over() above 0.
            if (top.a > 0) {
                pixel = top.a == kOpaque ? top : over(top, pixel);
            }
        }
    }
}

void fillShape(Picture& picture, Rgba colour) {
    for (Rgba& pixel : picture.pixels) {
        pixel = {colour.r, colour.g, colour.b, static_cast<uint8_t>(pixel.a * colour.a / kOpaque)};
    }
}

// Pixels are paired by index, so shapes of another size would be read wrongly or past their end.
void cutOut(Picture& picture, const Picture& shape) {
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i].a = static_cast<uint8_t>(picture.pixels[i].a * shape.pixels[i].a / kOpaque);
    }
}

} // namespace pack
