#pragma once

#include "platform/Bytes.h"
#include "platform/Picture.h"

#include <string>

namespace support {

/// Bits written from the top of each byte, padded with ones at the end as a JPEG's coded data is.
class JpegBits {
public:
    void zeros(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            put(false);
        }
    }
    void ones(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            put(true);
        }
    }
    platform::Bytes take() {
        while (filled_ != 0) {
            put(true);
        }
        return std::move(bytes_);
    }

private:
    void put(bool bit) {
        current_ = static_cast<unsigned char>(current_ << 1U | (bit ? 1U : 0U));
        if (++filled_ == 8) {
            bytes_ += static_cast<char>(current_);
            // A byte of all ones is followed by a nought, so that it is not taken for a marker.
            if (current_ == 0xff) {
                bytes_ += '\0';
            }
            filled_ = 0;
            current_ = 0;
        }
    }

    platform::Bytes bytes_;
    unsigned char current_ = 0;
    int filled_ = 0;
};

/// A JPEG of mid grey, in blocks of one colour each: one scan of the whole, or a progressive one of `scans` scans. Its
/// first scan gives each block's colour; each after it gives a bit of one of the finer numbers, all nought, for a block
/// after block in one code. Every code is the one bit nought. A `repeat` of more than one gives each of the finer scans
/// that many times, which is not how the format goes.
inline platform::Bytes greyJpeg(platform::PixelSize size, int scans = 1, int repeat = 1) {
    using namespace std::string_literals;
    const auto twoBytes = [](std::size_t number) {
        return platform::Bytes{static_cast<char>(number >> 8U & 0xffU), static_cast<char>(number & 0xffU)};
    };
    const bool progressive = scans > 1;
    const std::size_t blocks = static_cast<std::size_t>((size.width + 7) / 8) * ((size.height + 7) / 8);
    // A table of one code, one bit long: nought for a block's colour of no change, and the end of a block's numbers,
    // or of a run of 16,384 blocks and the 14 bits that lengthen it.
    const platform::Bytes oneCode = "\1"s + platform::Bytes(15, '\0');
    platform::Bytes jpeg = "\xff\xd8\xff\xdb\0\x43\0"s + platform::Bytes(64, '\1');
    jpeg += "\xff\xc4\0\x14\0"s + oneCode + '\0';
    jpeg += "\xff\xc4\0\x14\x10"s + oneCode + (progressive ? '\xe0' : '\0');
    jpeg += (progressive ? "\xff\xc2\0\x0b\x08"s : "\xff\xc0\0\x0b\x08"s) + twoBytes(size.height) +
            twoBytes(size.width) + "\1\1\x11\0"s;

    const auto scan = [&](char first, char last, char bits, std::size_t codeBits) {
        jpeg += "\xff\xda\0\x08\1\1\0"s + first + last + bits;
        JpegBits data;
        data.zeros(codeBits);
        jpeg += data.take();
    };
    if (!progressive) {
        scan(0, 63, 0, 2 * blocks);
        return jpeg + "\xff\xd9"s;
    }
    scan(0, 0, 0, blocks);
    constexpr int kLevels = 14; // The first bits of a number, then thirteen refinements of one bit each.
    constexpr int kLowestFirstBit = 13;
    const std::size_t runs = (blocks + 16383) / 16384;
    for (int index = 0; index < scans - 1; ++index) {
        const int number = 1 + index / kLevels;
        const int level = index % kLevels;
        const int high = level == 0 ? 0 : kLowestFirstBit - level + 1;
        const int low = kLowestFirstBit - level;
        for (int time = 0; time < repeat; ++time) {
            scan(static_cast<char>(number), static_cast<char>(number), static_cast<char>(high << 4 | low), runs * 15);
        }
    }
    return jpeg + "\xff\xd9"s;
}

} // namespace support
