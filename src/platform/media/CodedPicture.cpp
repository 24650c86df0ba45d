/*
 * Turns a coded picture into opaque pixels, row by row. The weights of the colour standard and the
 * brightness range become integer factors once per picture, so that the work on each pixel is only
 * multiplying, adding, shifting and clamping.
 */
#include "platform/media/CodedPicture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// From the three planes to red, green and blue, in fixed point.
class ColourConversion {
public:
    // Red, green and blue weights add up to 1, so green's factors follow from the other two.
    // Narrow range is stretched to the full one: brightness 235 becomes (235 - 16) * 255 / 219 =
    // 255.
    ColourConversion(bool isBt709, bool isFullRange) {
        const double red = isBt709 ? 0.2126 : 0.299;
        const double blue = isBt709 ? 0.0722 : 0.114;
        const double green = 1 - red - blue;
        const double brightnessScale = isFullRange ? 1 : 255.0 / 219;
        const double colourScale = isFullRange ? 1 : 255.0 / 224;
        constexpr int kNarrowBlack = 16;
        black_ = isFullRange ? 0 : kNarrowBlack;
        brightness_ = fixed(brightnessScale);
        redFromV_ = fixed(colourScale * 2 * (1 - red));
        blueFromU_ = fixed(colourScale * 2 * (1 - blue));
        greenFromU_ = fixed(colourScale * 2 * blue * (1 - blue) / green);
        greenFromV_ = fixed(colourScale * 2 * red * (1 - red) / green);
    }

    /// A row of pixels, each pair of which shares its colour samples.
    void convertRow(const std::uint8_t* light, const std::uint8_t* blueness, const std::uint8_t* redness, int width,
                    Rgba* pixels) const {
        for (int pair = 0; pair < width / 2; ++pair) {
            const Shift shift = shiftOf(blueness[pair], redness[pair]);
            pixels[2 * pair] = pixel(light[2 * pair], shift);
            pixels[2 * pair + 1] = pixel(light[2 * pair + 1], shift);
        }
        // An odd last pixel has a colour sample to itself: at width 5 the pairs cover pixels 0 to
        // 3, and pixel 4 takes sample 2.
        if (width % 2 != 0) {
            pixels[width - 1] = pixel(light[width - 1], shiftOf(blueness[width / 2], redness[width / 2]));
        }
    }

private:
    /// What a pair's colour samples add to each of red, green and blue.
    struct Shift {
        int red;
        int green;
        int blue;
    };

    // Colour samples are centred on 128, which shifts nothing.
    Shift shiftOf(int u, int v) const {
        constexpr int kNoColour = 128;
        const int du = u - kNoColour;
        const int dv = v - kNoColour;
        return {redFromV_ * dv, -greenFromU_ * du - greenFromV_ * dv, blueFromU_ * du};
    }

    // For the older standard in full range, light 100 and v 138 give red (100 * 16384 + 8192 +
    // 22970 * 10) >> 14 = 114. The half makes the shift round to the nearest.
    Rgba pixel(int light, Shift shift) const {
        const int brightness = (light - black_) * brightness_ + kHalf;
        return {clamped(brightness + shift.red), clamped(brightness + shift.green), clamped(brightness + shift.blue),
                kOpaque};
    }

    static constexpr int kShift = 14;
    static constexpr int kHalf = 1 << (kShift - 1);
    static constexpr std::uint8_t kOpaque = 255;

    static int fixed(double value) { return static_cast<int>(std::lround(value * (1 << kShift))); }
    // Strong colours can pass either end of the range; without the clamp they would wrap round in
    // the byte.
    static std::uint8_t clamped(int value) { return static_cast<std::uint8_t>(std::clamp(value >> kShift, 0, 255)); }

    int black_ = 0;
    int brightness_ = 0;
    int redFromV_ = 0;
    int blueFromU_ = 0;
    int greenFromU_ = 0;
    int greenFromV_ = 0;
};

} // namespace

// `planes` must already have the room that `resize` makes for `size`. Two rows of pixels share one
// row of colour, hence `row / 2`.
void CodedPicture::convert(Picture& picture) const {
    const ColourConversion conversion(isBt709, isFullRange);
    picture.size = size;
    // One brightness byte stands for one pixel, so this count of bytes is also the count of
    // pixels.
    picture.pixels.resize(brightnessBytes());
    const auto [brightness, u, v] = starts();
    const auto [brightnessStride, colourStride] = strides();
    Rgba* pixels = picture.pixels.data();
    for (int row = 0; row < size.height; ++row) {
        conversion.convertRow(brightness + static_cast<std::ptrdiff_t>(row) * brightnessStride,
                              u + static_cast<std::ptrdiff_t>(row / 2) * colourStride,
                              v + static_cast<std::ptrdiff_t>(row / 2) * colourStride, size.width,
                              pixels + static_cast<std::ptrdiff_t>(row) * size.width);
    }
}

} // namespace platform
