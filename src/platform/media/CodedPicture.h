#pragma once

#include "platform/Picture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

/// A picture as a video codes it: the brightness of every pixel, then two planes of colour at half as many pixels each
/// way. It takes under half the memory of its red, green and blue, so a video waits in this form until it is shown.
struct CodedPicture {
    PixelSize size;
    std::vector<std::uint8_t> planes;
    bool isBt709 = false;     ///< The newer television standard's colours, not the older one's.
    bool isFullRange = false; ///< Brightness from 0 to 255, not from 16 to 235.

    /// Makes room for the planes of a picture of this size.
    void resize(PixelSize newSize) {
        size = newSize;
        planes.resize(brightnessBytes() + 2 * colourBytes());
    }
    std::size_t brightnessBytes() const {
        return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
    }
    std::size_t colourBytes() const {
        return static_cast<std::size_t>((size.width + 1) / 2) * static_cast<std::size_t>((size.height + 1) / 2);
    }
    /// Where the brightness and each colour plane begin.
    std::array<std::uint8_t*, 3> starts() {
        std::uint8_t* first = planes.data();
        return {first, first + brightnessBytes(), first + brightnessBytes() + colourBytes()};
    }
    std::array<const std::uint8_t*, 3> starts() const {
        const std::uint8_t* first = planes.data();
        return {first, first + brightnessBytes(), first + brightnessBytes() + colourBytes()};
    }
    /// Of the brightness, and of each colour plane.
    std::array<int, 2> strides() const { return {size.width, (size.width + 1) / 2}; }

    /// Into `picture`, whose memory is used again where it is large enough.
    void convert(Picture& picture) const;
};

} // namespace platform
