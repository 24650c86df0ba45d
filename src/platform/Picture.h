#pragma once

#include "platform/Bytes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A colour with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Measured from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Picture {
    Picture() = default;
    explicit Picture(PixelSize size, Rgba fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

    PixelSize size;
    std::vector<Rgba> pixels;
};

/// Larger pictures are refused before they are decoded.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr int kMaxPicturePixels = 4096 * 4096;

enum class PictureFormat { Png, Jpeg };

struct PictureInfo {
    PictureFormat format = PictureFormat::Png;
    PixelSize size;  ///< In pixels.
    int density = 1; ///< How many pixels along a side make one of the size it is laid out at. Only a PNG has more.
};

/// Reads only the header. Throws `Error` for an unknown format (an SVG drawing among them, which is not shown), a
/// broken header or a picture beyond the limits.
PictureInfo probePicture(std::string_view file);

/// Decodes a PNG or a JPEG, halved as often as asked: each pixel of a half has the colour of the four it stands for,
/// each counted by its alpha, and their mean alpha. A PNG is halved as it is read, and so never held whole. Throws
/// `Error`, for damage that loses pixels too. What is wrong but loses none, such as stray bytes between a JPEG's
/// segments, is added to `warnings`, the first few of it.
Picture decodePicture(std::string_view file, int halvings = 0, std::vector<std::string>* warnings = nullptr);

/// The picture at a smaller size, each pixel the mean of the part of the picture that it covers, colours counted by
/// their alpha as in a half. One side may keep its length. Throws `Error` for a size that is larger along a side, or
/// is empty.
Picture shrunk(const Picture& picture, PixelSize size);

/// With a `density` above one, the file says that so many pixels along a side make one to lay it out by.
Bytes encodePng(const Picture& picture, int density = 1);

/// Gives clear pixels the colour of their visible neighbours, so that smooth scaling leaves no dark fringe.
void bleedAlpha(Picture& picture);

} // namespace platform
