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
constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::size_t kMaxSvgBytes = std::size_t{256} << 10;

PixelSize checkedSize(double width, double height) {
    if (!(width > 0 && height > 0)) {
        throw Error("the picture has no size");
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
        throw Error("the picture is too large");
    }
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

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

PixelSize pngSize(std::string_view file) {
    constexpr std::size_t kChunkName = 12;
    constexpr std::size_t kWidth = 16;
    constexpr std::size_t kHeight = 20;
    const PixelSize size = checkedSize(bigEndian(file, kWidth, 4), bigEndian(file, kHeight, 4));
    if (file.substr(kChunkName, 4) != "IHDR") {
        throw Error("the picture's header is damaged");
    }
    return size;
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
            return checkedSize(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2));
        }
        if (!hasLength(kind)) {
            break;
        }
        at += kind == kMarker ? 1 : 2 + bigEndian(file, at + 2, 2);
    }
    throw Error("the picture's header is damaged");
}

/// The opening tag of an SVG document, which holds its size.
class SvgRoot {
public:
    explicit SvgRoot(std::string_view file) : file_(file) {
        const std::size_t start = file.find("<svg");
        end_ = file.find('>', start);
        if (end_ == std::string_view::npos || file.substr(0, start).find('\0') != std::string_view::npos) {
            throw Error("the file is not a PNG, JPEG or SVG picture");
        }
        end_ -= file[end_ - 1] == '/' ? 1 : 0;
        tag_ = file.substr(start, end_ - start);

        std::array<double, 4> viewBox{};
        std::string_view numbers = attribute("viewBox");
        std::ranges::generate(viewBox, [&numbers] { return takeNumber(numbers); });
        const std::optional<double> width = length("width");
        const std::optional<double> height = length("height");
        width_ = width && height ? *width : viewBox[2];
        height_ = width && height ? *height : viewBox[3];
    }

    PixelSize naturalSize() const { return checkedSize(width_, height_); }

    /// The document with attributes added that override its own and stretch the drawing over `size`.
    std::string stretchedTo(PixelSize size) const {
        std::string added = " preserveAspectRatio='none' width='" + std::to_string(size.width) + "' height='" +
                            std::to_string(size.height) + "'";
        if (attribute("viewBox").empty()) {
            const PixelSize natural = naturalSize();
            added += " viewBox='0 0 " + std::to_string(natural.width) + " " + std::to_string(natural.height) + "'";
        }
        return std::string(file_).insert(end_, added);
    }

private:
    static double takeNumber(std::string_view& text) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
        double number = 0;
        text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
        return number;
    }

    std::string_view attribute(std::string_view name) const {
        for (std::size_t at = tag_.find(name); at != std::string_view::npos; at = tag_.find(name, at + 1)) {
            const std::size_t quote = tag_.find_first_not_of(" =", at + name.size());
            if (kSpaces.find(tag_[at - 1]) != std::string_view::npos && quote != std::string_view::npos &&
                (tag_[quote] == '"' || tag_[quote] == '\'')) {
                return tag_.substr(quote + 1, tag_.find(tag_[quote], quote + 1) - quote - 1);
            }
        }
        return {};
    }

    /// Nothing unless it is given in pixels.
    std::optional<double> length(std::string_view name) const {
        std::string_view text = attribute(name);
        const double number = takeNumber(text);
        return number > 0 && (text.empty() || text == "px") ? std::optional(number) : std::nullopt;
    }

    std::string_view file_;
    std::string_view tag_;
    std::size_t end_ = 0;
    double width_ = 0;
    double height_ = 0;
};

/// SDL's SVG reader trusts its input: a damaged style sheet, or a number that overflows, takes the process down.
void screenSvg(std::string_view file) {
    constexpr double kLargestNumber = 1e6;
    if (file.size() > kMaxSvgBytes) {
        throw Error("the picture is too large");
    }
    if (file.find("<style") != std::string_view::npos) {
        throw Error("the picture has a style sheet");
    }
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; };
    const char* const end = file.data() + file.size();
    for (const char* at = file.data(); at < end;) {
        const std::string_view rest(at, end);
        if (rest.starts_with('#') || rest.starts_with(" id=\"") || rest.starts_with(" id='")) {
            at = std::find_if_not(at + (*at == '#' ? 1 : 5), end, isNamePart);
        } else if ((*at >= '0' && *at <= '9') || *at == '.') {
            double number = 0;
            const auto [next, failure] = std::from_chars(at, end, number);
            if (number > kLargestNumber || failure == std::errc::result_out_of_range) {
                throw Error("a number in the picture is too large");
            }
            at = std::max(next, at + 1);
        } else {
            ++at;
        }
    }
}

Picture decoded(SDL_Surface* loaded) {
    const sdl::Surface surface(loaded);
    if (!surface) {
        sdl::fail("the picture does not decode");
    }
    return sdl::toPicture(*surface);
}

} // namespace

PictureInfo probePicture(std::string_view file) {
    if (file.starts_with(kPngSignature)) {
        return {PictureFormat::Png, pngSize(file)};
    }
    if (file.starts_with(kJpegSignature)) {
        return {PictureFormat::Jpeg, jpegSize(file)};
    }
    return {PictureFormat::Svg, SvgRoot(file).naturalSize()};
}

Picture decodePicture(std::string_view file) {
    const PictureInfo info = probePicture(file);
    if (info.format == PictureFormat::Svg) {
        return rasterizeSvg(file, info.size);
    }
    // Left to the loaders, two threads could start them at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const sdl::Owner<SDL_RWops, SDL_RWclose> stream(sdl::openStream(file));
    return decoded(info.format == PictureFormat::Png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

Picture rasterizeSvg(std::string_view file, PixelSize size) {
    screenSvg(file);
    const std::string document = SvgRoot(file).stretchedTo(checkedSize(size.width, size.height));
    const sdl::Owner<SDL_RWops, SDL_RWclose> stream(sdl::openStream(document));
    Picture picture = decoded(IMG_LoadSizedSVG_RW(stream.get(), size.width, size.height));
    if (picture.size != size) {
        throw Error("the picture has more than one size");
    }
    return picture;
}

Bytes encodePng(const Picture& picture) {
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
