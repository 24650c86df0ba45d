#include "platform/Picture.h"

#include "platform/Error.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <png.h>
// The input is never written to.
#define ZLIB_CONST
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>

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

/// Each pixel of the half has the colour of the four above it, each counted by its alpha so that clear pixels do not
/// darken their neighbours, and their mean alpha.
void halveRows(std::span<const Rgba> top, std::span<const Rgba> bottom, std::span<Rgba> half) {
    for (std::size_t x = 0; x < half.size(); ++x) {
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 0;
        for (const Rgba pixel : {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]}) {
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            alpha += pixel.a;
        }
        half[x] = alpha > 0 ? Rgba{static_cast<std::uint8_t>(red / alpha), static_cast<std::uint8_t>(green / alpha),
                                   static_cast<std::uint8_t>(blue / alpha), static_cast<std::uint8_t>(alpha / 4)}
                            : Rgba{};
    }
}

/// Halves a picture as often as asked while its rows come, so that it is never held whole. A last row or column
/// without a partner is left out.
class Halving {
public:
    Halving(PixelSize size, int times) {
        for (int level = 0; level < times; ++level) {
            size = {size.width / 2, size.height / 2};
            levels_.push_back({.half = std::vector<Rgba>(size.width)});
        }
        picture_ = Picture(size);
    }

    /// The rows from the top, each whole.
    void add(std::span<const Rgba> row) {
        for (Level& level : levels_) {
            if (!std::exchange(level.waits, !level.waits)) {
                level.above.assign(row.begin(), row.end());
                return;
            }
            halveRows(level.above, row, level.half);
            row = level.half;
        }
        if (filled_ < picture_.size.height) {
            std::ranges::copy(row.first(picture_.size.width),
                              picture_.pixels.begin() + static_cast<std::ptrdiff_t>(filled_++) * picture_.size.width);
        }
    }

    Picture take() { return std::move(picture_); }

private:
    struct Level {
        std::vector<Rgba> above; ///< A row that waits for the one below it.
        std::vector<Rgba> half;
        bool waits = false;
    };

    std::vector<Level> levels_;
    Picture picture_;
    int filled_ = 0;
};

Picture halved(Picture whole, int times) {
    if (times == 0) {
        return whole;
    }
    Halving halving(whole.size, times);
    for (int y = 0; y < whole.size.height; ++y) {
        halving.add(std::span(whole.pixels).subspan(static_cast<std::size_t>(y) * whole.size.width, whole.size.width));
    }
    return halving.take();
}

/// Where the rows of a PNG go as libpng reads them: straight on to be halved, or, for one that comes in several
/// passes, first into a whole picture.
class PngRows {
public:
    explicit PngRows(std::string_view file, int halvings) : file_(file), halvings_(halvings) {}

    void begin(PixelSize size, bool inPasses) {
        halving_.emplace(size, halvings_);
        if (inPasses) {
            whole_ = Picture(size);
        } else {
            row_.resize(size.width);
        }
    }
    png_bytep row(int y) { return reinterpret_cast<png_bytep>(whole_.pixels.empty() ? row_.data() : &whole_.at(0, y)); }
    void read() {
        if (whole_.pixels.empty()) {
            halving_->add(row_);
        }
    }
    Picture picture() {
        for (int y = 0; !whole_.pixels.empty() && y < whole_.size.height; ++y) {
            halving_->add(std::span(&whole_.at(0, y), whole_.size.width));
        }
        return halving_->take();
    }

    static void readBytes(png_structp png, png_bytep into, std::size_t count) {
        auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
        if (count > self.file_.size() - self.at_) {
            png_error(png, "the picture is cut short");
        }
        std::memcpy(into, self.file_.data() + self.at_, count);
        self.at_ += count;
    }
    static void fail(png_structp png, png_const_charp message) {
        auto& self = *static_cast<PngRows*>(png_get_error_ptr(png));
        std::snprintf(self.failure.data(), self.failure.size(), "%s", message);
        png_longjmp(png, 1);
    }

    std::array<char, 128> failure{};

private:
    std::string_view file_;
    std::size_t at_ = 0;
    int halvings_;
    std::optional<Halving> halving_;
    std::vector<Rgba> row_;
    Picture whole_;
};

/// Where the pixels of a PNG lie, if it is of the kind that the packer writes: eight-bit RGBA, not interlaced, with no
/// chunk that libpng would have to understand but the palette it ignores. Empty for any other, and for one whose
/// critical chunks are cut short, out of order or fail their check. A damaged ancillary chunk is passed over, as libpng
/// does.
std::optional<std::vector<std::string_view>> rgbaPngData(std::string_view file) {
    constexpr std::size_t kFraming = 12; ///< A chunk's length, name and check.
    constexpr std::string_view kRgbaHeader("\x00\x00\x00\x0dIHDR", 8);
    constexpr std::string_view kEightBitRgbaPlain("\x08\x06\x00\x00\x00", 5);
    if (file.substr(kFirstChunk, kRgbaHeader.size()) != kRgbaHeader ||
        file.substr(kFirstChunk + 16, kEightBitRgbaPlain.size()) != kEightBitRgbaPlain) {
        return std::nullopt;
    }
    std::vector<std::string_view> data;
    std::string_view last;
    for (std::size_t at = kFirstChunk; at + kFraming <= file.size();) {
        const std::uint32_t length = bigEndian(file, at, 4);
        if (length > file.size() - at - kFraming) {
            return std::nullopt;
        }
        const std::string_view name = file.substr(at + 4, 4);
        const std::string_view checked = file.substr(at + 4, 4 + std::size_t{length});
        const bool isCritical = (static_cast<unsigned char>(name[0]) & 0x20U) == 0;
        if (isCritical && ::crc32(0, reinterpret_cast<const Bytef*>(checked.data()),
                                  static_cast<uInt>(checked.size())) != bigEndian(file, at + 8 + length, 4)) {
            return std::nullopt;
        }
        if (name == "IEND") {
            return data.empty() ? std::nullopt : std::optional(std::move(data));
        }
        if (name == "IDAT") {
            if (!data.empty() && last != "IDAT") {
                return std::nullopt;
            }
            data.push_back(checked.substr(4));
        } else if (isCritical && (name != "PLTE" || !data.empty()) && at != kFirstChunk) {
            return std::nullopt;
        }
        last = name;
        at += kFraming + length;
    }
    return std::nullopt;
}

/// Undoes the filter of a row of RGBA bytes, given the row above it as it was decoded: zeros above the first.
bool unfilterRgbaRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length) {
    constexpr std::size_t kPixel = 4;
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (std::size_t i = kPixel; i < length; ++i) {
            row[i] = static_cast<std::uint8_t>(row[i] + row[i - kPixel]);
        }
        return true;
    case 2:
        for (std::size_t i = 0; i < length; ++i) {
            row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
        }
        return true;
    case 3:
        for (std::size_t i = 0; i < length; ++i) {
            const int left = i >= kPixel ? row[i - kPixel] : 0;
            row[i] = static_cast<std::uint8_t>(row[i] + ((left + above[i]) >> 1));
        }
        return true;
    case 4: {
#if defined(__SSE2__)
        // Each pixel's four bytes at once, in lanes of sixteen bits; it depends on the pixel to its left.
        const __m128i zero = _mm_setzero_si128();
        const __m128i lowByte = _mm_set1_epi16(0xff);
        const auto load = [&zero](const std::uint8_t* pixel) {
            std::int32_t bytes = 0;
            std::memcpy(&bytes, pixel, kPixel);
            return _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero);
        };
        const auto size = [](__m128i difference) {
            return _mm_max_epi16(difference, _mm_sub_epi16(_mm_setzero_si128(), difference));
        };
        __m128i left = zero;
        __m128i aboveLeft = zero;
        for (std::size_t i = 0; i < length; i += kPixel) {
            const __m128i up = load(above + i);
            const __m128i towardsUp = _mm_sub_epi16(up, aboveLeft);
            const __m128i towardsLeft = _mm_sub_epi16(left, aboveLeft);
            const __m128i fromLeft = size(towardsUp);
            const __m128i fromUp = size(towardsLeft);
            const __m128i fromAboveLeft = size(_mm_add_epi16(towardsUp, towardsLeft));
            const __m128i notUp = _mm_cmpgt_epi16(fromUp, fromAboveLeft);
            const __m128i upOrAboveLeft = _mm_or_si128(_mm_and_si128(notUp, aboveLeft), _mm_andnot_si128(notUp, up));
            const __m128i notLeft =
                _mm_or_si128(_mm_cmpgt_epi16(fromLeft, fromUp), _mm_cmpgt_epi16(fromLeft, fromAboveLeft));
            const __m128i predicted =
                _mm_or_si128(_mm_and_si128(notLeft, upOrAboveLeft), _mm_andnot_si128(notLeft, left));
            left = _mm_and_si128(_mm_add_epi16(load(row + i), predicted), lowByte);
            const std::int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(left, zero));
            std::memcpy(row + i, &bytes, kPixel);
            aboveLeft = up;
        }
#else
        for (std::size_t i = 0; i < length; ++i) {
            const int left = i >= kPixel ? row[i - kPixel] : 0;
            const int up = above[i];
            const int aboveLeft = i >= kPixel ? above[i - kPixel] : 0;
            const int fromLeft = std::abs(up - aboveLeft);
            const int fromUp = std::abs(left - aboveLeft);
            const int fromAboveLeft = std::abs(left + up - 2 * aboveLeft);
            const int predicted = fromLeft <= fromUp && fromLeft <= fromAboveLeft ? left
                                  : fromUp <= fromAboveLeft                       ? up
                                                                                  : aboveLeft;
            row[i] = static_cast<std::uint8_t>(row[i] + predicted);
        }
#endif
        return true;
    }
    default:
        return false;
    }
}

/// The kind of PNG that the packer writes, read with zlib alone, where libpng would undo the rows' filters a byte at a
/// time. The check at the end of the compressed pixels is not reckoned, since each chunk's check has covered them.
/// Empty for any other kind, and for a damaged one: libpng then reads it, or says what is wrong with it.
std::optional<Picture> decodedRgbaPng(std::string_view file, int halvings) {
    const std::optional<std::vector<std::string_view>> data = rgbaPngData(file);
    if (!data || data->front().size() < 2) {
        return std::nullopt;
    }
    const auto method = static_cast<unsigned char>(data->front()[0]);
    const auto flags = static_cast<unsigned char>(data->front()[1]);
    constexpr unsigned kDeflate = 8;
    constexpr unsigned kLargestWindow = 7;
    constexpr unsigned kPresetDictionary = 0x20;
    if ((method & 0x0fU) != kDeflate || method >> 4U > kLargestWindow || (method * 256U + flags) % 31 != 0 ||
        (flags & kPresetDictionary) != 0) {
        return std::nullopt;
    }
    struct Inflater {
        Inflater() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
        ~Inflater() {
            if (ready) {
                inflateEnd(&stream);
            }
        }
        z_stream stream{};
        bool ready = false;
    } inflater;
    z_stream& stream = inflater.stream;
    std::size_t chunk = 0;
    stream.next_in = reinterpret_cast<const Bytef*>(data->front().data() + 2);
    stream.avail_in = static_cast<uInt>(data->front().size() - 2);
    const auto fill = [&](void* into, std::size_t count) {
        stream.next_out = static_cast<Bytef*>(into);
        stream.avail_out = static_cast<uInt>(count);
        while (stream.avail_out > 0) {
            if (stream.avail_in == 0) {
                if (++chunk == data->size()) {
                    return false;
                }
                stream.next_in = reinterpret_cast<const Bytef*>((*data)[chunk].data());
                stream.avail_in = static_cast<uInt>((*data)[chunk].size());
                continue;
            }
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result != Z_OK && !(result == Z_STREAM_END && stream.avail_out == 0)) {
                return false;
            }
        }
        return true;
    };

    // Rows are inflated a band at a time into a few bands that take turns. In a large picture that runs on a thread of
    // its own, beside the undoing of the filters, which takes about as long.
    constexpr int kBandRows = 16;
    constexpr int kBands = 4;
    constexpr int kLeastPixelsForTwoThreads = 1 << 20;
    struct Band {
        std::vector<std::uint8_t> filters;
        std::vector<Rgba> rows;
    };
    const PixelSize size = pngSize(file);
    const std::size_t length = sizeof(Rgba) * size.width;
    const int bandCount = (size.height + kBandRows - 1) / kBandRows;
    std::vector<Band> bands(std::min(kBands, bandCount),
                            Band{std::vector<std::uint8_t>(kBandRows),
                                 std::vector<Rgba>(static_cast<std::size_t>(kBandRows) * size.width)});
    const auto rowsOf = [&](int band) { return std::min(kBandRows, size.height - band * kBandRows); };
    const auto inflateBand = [&](int index) {
        Band& band = bands[index % kBands];
        for (int y = 0; y < rowsOf(index); ++y) {
            if (!fill(&band.filters[y], 1) || !fill(&band.rows[static_cast<std::size_t>(y) * size.width], length)) {
                return false;
            }
        }
        return true;
    };
    std::vector<Rgba> above(size.width);
    Halving halving(size, halvings);
    const auto undoBand = [&](int index) {
        Band& band = bands[index % kBands];
        auto* const rows = reinterpret_cast<std::uint8_t*>(band.rows.data());
        for (int y = 0; y < rowsOf(index); ++y) {
            std::uint8_t* const row = rows + y * length;
            const auto* const rowAbove = y == 0 ? reinterpret_cast<const std::uint8_t*>(above.data()) : row - length;
            if (!unfilterRgbaRow(band.filters[y], row, rowAbove, length)) {
                return false;
            }
            halving.add(std::span(band.rows).subspan(static_cast<std::size_t>(y) * size.width, size.width));
        }
        const auto last = band.rows.begin() + static_cast<std::ptrdiff_t>(rowsOf(index) - 1) * size.width;
        std::copy(last, last + size.width, above.begin());
        return true;
    };

    if (!inflater.ready) {
        return std::nullopt;
    }
    if (size.width * size.height < kLeastPixelsForTwoThreads) {
        for (int band = 0; band < bandCount; ++band) {
            if (!inflateBand(band) || !undoBand(band)) {
                return std::nullopt;
            }
        }
        return halving.take();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int inflated = 0;
    int undone = 0;
    bool broken = false;
    bool stopped = false;
    const std::jthread inflating([&] {
        for (int band = 0; band < bandCount; ++band) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return band - undone < kBands || stopped; });
                if (stopped) {
                    return;
                }
            }
            const bool whole = inflateBand(band);
            {
                const std::lock_guard lock(mutex);
                inflated += whole ? 1 : 0;
                broken = !whole;
            }
            changed.notify_all();
            if (!whole) {
                return;
            }
        }
    });
    // However this ends, the inflating thread stops before what it fills goes.
    const struct Stopping {
        ~Stopping() {
            {
                const std::lock_guard lock(mutex);
                stopped = true;
            }
            changed.notify_all();
        }
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stopped;
    } stopping{mutex, changed, stopped};
    for (int band = 0; band < bandCount; ++band) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return inflated > band || broken; });
            if (inflated <= band) {
                return std::nullopt;
            }
        }
        if (!undoBand(band)) {
            return std::nullopt;
        }
        {
            const std::lock_guard lock(mutex);
            ++undone;
        }
        changed.notify_all();
    }
    return halving.take();
}

/// libpng's errors jump back here, past nothing that needs destroying: `rows` is called only between the library's
/// calls. False when the file is damaged.
bool readPngRows(png_structp png, png_infop info, PngRows& rows) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const auto height = static_cast<int>(png_get_image_height(png, info));
    const PixelSize size = sdl::checkedSize(png_get_image_width(png, info), height);
    if (png_get_rowbytes(png, info) != sizeof(Rgba) * size.width) {
        png_error(png, "its pixels do not become RGBA");
    }
    rows.begin(size, passes > 1);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            png_read_row(png, rows.row(y), nullptr);
            rows.read();
        }
    }
    png_read_end(png, nullptr);
    return true;
}

Picture decodedPng(std::string_view file, int halvings) {
    if (std::optional<Picture> picture = decodedRgbaPng(file, halvings)) {
        return std::move(*picture);
    }
    struct Reader {
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

        png_structp png;
        png_infop info = nullptr;
    };
    PngRows rows(file, halvings);
    Reader reader{
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &rows, PngRows::fail, [](png_structp, png_const_charp) {})};
    reader.info = reader.png != nullptr ? png_create_info_struct(reader.png) : nullptr;
    if (reader.info == nullptr) {
        throw Error("cannot read the picture");
    }
    png_set_read_fn(reader.png, &rows, PngRows::readBytes);
    if (!readPngRows(reader.png, reader.info, rows)) {
        throw Error(std::string("the picture does not decode: ") + rows.failure.data());
    }
    return rows.picture();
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

Picture decodePicture(std::string_view file, int halvings) {
    if (probePicture(file).format == PictureFormat::Png) {
        return decodedPng(file, halvings);
    }
    // Left to the loader, two threads could start it at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);
    const sdl::Owner<SDL_RWops, SDL_RWclose> stream(sdl::openStream(file));
    return halved(sdl::decoded(IMG_LoadJPG_RW(stream.get())), halvings);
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
