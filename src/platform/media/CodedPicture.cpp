#include "platform/media/CodedPicture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// From the three planes to red, green and blue, in fixed point.
class ColourConversion {
public:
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

    Rgba pixel(int y, int u, int v) const {
        constexpr int kNoColour = 128;
        const int light = (y - black_) * brightness_ + kHalf;
        const int du = u - kNoColour;
        const int dv = v - kNoColour;
        return {clamped(light + redFromV_ * dv), clamped(light - greenFromU_ * du - greenFromV_ * dv),
                clamped(light + blueFromU_ * du), kOpaque};
    }

private:
    static constexpr int kShift = 14;
    static constexpr int kHalf = 1 << (kShift - 1);
    static constexpr std::uint8_t kOpaque = 255;

    static int fixed(double value) { return static_cast<int>(std::lround(value * (1 << kShift))); }
    static std::uint8_t clamped(int value) { return static_cast<std::uint8_t>(std::clamp(value >> kShift, 0, 255)); }

    int black_ = 0;
    int brightness_ = 0;
    int redFromV_ = 0;
    int blueFromU_ = 0;
    int greenFromU_ = 0;
    int greenFromV_ = 0;
};

} // namespace

void CodedPicture::convert(Picture& picture) const {
    const ColourConversion conversion(isBt709, isFullRange);
    picture.size = size;
    picture.pixels.resize(brightnessBytes());
    const auto [brightness, u, v] = starts();
    const auto [brightnessStride, colourStride] = strides();
    Rgba* pixel = picture.pixels.data();
    for (int row = 0; row < size.height; ++row) {
        const std::uint8_t* light = brightness + static_cast<std::ptrdiff_t>(row) * brightnessStride;
        const std::uint8_t* blueness = u + static_cast<std::ptrdiff_t>(row / 2) * colourStride;
        const std::uint8_t* redness = v + static_cast<std::ptrdiff_t>(row / 2) * colourStride;
        for (int column = 0; column < size.width; ++column, ++pixel) {
            *pixel = conversion.pixel(light[column], blueness[column / 2], redness[column / 2]);
        }
    }
}

} // namespace platform
