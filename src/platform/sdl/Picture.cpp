#include "platform/Picture.h"

#include "platform/Error.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
/// How far a file is searched for the tag that shows it to be an SVG drawing.
constexpr std::size_t kSniffedBytes = std::size_t{64} << 10;
/// A private chunk of ours, placed before the pixels: how many pixels make one pixel of the picture's size.
constexpr std::string_view kDensityChunk = "dnSt";
constexpr int kMostDensity = 8;

std::uint32_t bigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) {
        throw Error("the picture is cut short");
    }
    std::uint32_t number = 0;
    for (const char byte : file.substr(offset, length)) {
        number = number << 8U | static_cast<std::uint8_t>(byte);
    }
    return number;
}

constexpr std::size_t kFirstChunk = 8;
constexpr std::size_t kHeaderEnd = 33; ///< The signature and the whole IHDR chunk.

PixelSize pngSize(std::string_view file) {
    constexpr std::size_t kChunkName = 12;
    constexpr std::size_t kWidth = 16;
    constexpr std::size_t kHeight = 20;
    const PixelSize size = sdl::checkedSize(bigEndian(file, kWidth, 4), bigEndian(file, kHeight, 4));
    if (file.substr(kChunkName, 4) != "IHDR") {
        throw Error("the picture's header is damaged");
    }
    return size;
}

/// Looks through the chunks before the pixels, a few at most. A damaged or missing density is one.
int pngDensity(std::string_view file) {
    constexpr int kMostChunks = 16;
    std::size_t at = kFirstChunk;
    for (int chunk = 0; chunk < kMostChunks && at + 12 <= file.size(); ++chunk) {
        const std::uint32_t length = bigEndian(file, at, 4);
        const std::string_view name = file.substr(at + 4, 4);
        if (name == "IDAT" || length > file.size()) {
            break;
        }
        if (name == kDensityChunk && length == 1) {
            return std::clamp(static_cast<int>(bigEndian(file, at + 8, 1)), 1, kMostDensity);
        }
        at += 12 + std::size_t{length};
    }
    return 1;
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffU;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1U) ^ (0xedb88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

void appendBigEndian(Bytes& bytes, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(number >> static_cast<unsigned>(shift) & 0xffU));
    }
}

/// Walks the segments up to the frame header. Each is 0xFF, its kind and a length that counts itself.
PixelSize jpegSize(std::string_view file) {
    constexpr std::uint32_t kMarker = 0xff;
    const auto isFrameHeader = [](std::uint32_t kind) {
        return kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc;
    };
    const auto hasLength = [](std::uint32_t kind) { return kind >= 0xc0 && (kind < 0xd0 || kind > 0xd9); };

    for (std::size_t at = kJpegSignature.size(); bigEndian(file, at, 1) == kMarker;) {
        const std::uint32_t kind = bigEndian(file, at + 1, 1);
        if (isFrameHeader(kind)) {
            return sdl::checkedSize(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2));
        }
        if (!hasLength(kind)) {
            break;
        }
        at += kind == kMarker ? 1 : 2 + bigEndian(file, at + 2, 2);
    }
    throw Error("the picture's header is damaged");
}

} // namespace

PictureInfo probePicture(std::string_view file) {
    if (file.starts_with(kPngSignature)) {
        return {PictureFormat::Png, pngSize(file), pngDensity(file)};
    }
    if (file.starts_with(kJpegSignature)) {
        return {PictureFormat::Jpeg, jpegSize(file)};
    }
    const std::size_t tag = file.substr(0, kSniffedBytes).find("<svg");
    if (tag != std::string_view::npos && file.substr(0, tag).find('\0') == std::string_view::npos) {
        throw Error("it is an SVG drawing, which the player does not show: pictures come as PNG or JPEG");
    }
    throw Error("the file is not a PNG or JPEG picture");
}

Picture decodePicture(std::string_view file) {
    const PictureInfo info = probePicture(file);
    // Left to the loaders, two threads could start them at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const sdl::Owner<SDL_RWops, SDL_RWclose> stream(sdl::openStream(file));
    return sdl::decoded(info.format == PictureFormat::Png ? IMG_LoadPNG_RW(stream.get())
                                                          : IMG_LoadJPG_RW(stream.get()));
}

Bytes encodePng(const Picture& picture, int density) {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(picture.pixels.data()),
                                                                  picture.size.width, picture.size.height, 32,
                                                                  sdl::pitchOf(picture), SDL_PIXELFORMAT_RGBA32));
    Bytes file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<Bytes*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || picture.pixels.empty() || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        sdl::fail("cannot encode the picture");
    }
    if (density > 1) {
        Bytes chunk(kDensityChunk);
        chunk.push_back(static_cast<char>(std::min(density, kMostDensity)));
        Bytes added;
        appendBigEndian(added, 1);
        added += chunk;
        appendBigEndian(added, crc32(chunk));
        file.insert(kHeaderEnd, added);
    }
    return file;
}

void bleedAlpha(Picture& picture) {
    const auto [width, height] = picture.size;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba& pixel = picture.at(x, y);
            if (pixel.a != 0) {
                continue;
            }
            Rgba strongest = pixel;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (const Rgba neighbour = picture.at(column, row); neighbour.a > strongest.a) {
                        strongest = neighbour;
                    }
                }
            }
            pixel = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

} // namespace platform
