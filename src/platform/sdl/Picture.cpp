#include "platform/Picture.h"

#include "platform/Error.h"
#include "platform/Stopping.h"
#include "platform/sdl/Sdl.h"

#include <png.h>
// libjpeg's header needs the size types before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// After it, for its warnings by name.
#include <jerror.h>
// The input is never written to.
#define ZLIB_CONST
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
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
/// Another, placed before the pixels of a large picture that the packer wrote in bands: how many rows make a band, and
/// where in the compressed pixels each band begins. Each begins afresh, with no reference to the bytes before it and a
/// first row whose filter does not look at the row above, so that the bands can be inflated side by side.
constexpr std::string_view kBandsChunk = "baND";
/// Pictures with fewer pixels are written in one stream, as they are quick to read anyway.
constexpr int kLeastPixelsForBands = 1 << 20;
constexpr int kBandsWritten = 12;
/// Rows of a band come in a multiple of this, so that a band can be halved as often as a picture is on its own.
constexpr int kBandRowsStep = 16;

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
    constexpr int kOpaque = 255;
    for (std::size_t x = 0; x < half.size(); ++x) {
        const Rgba a = top[2 * x];
        const Rgba b = top[2 * x + 1];
        const Rgba c = bottom[2 * x];
        const Rgba d = bottom[2 * x + 1];
        // Four opaque pixels, as most of a backdrop is, weigh the same: their mean is the same without dividing.
        if ((a.a & b.a & c.a & d.a) == kOpaque) {
            const auto mean = [](int one, int two, int three, int four) {
                return static_cast<std::uint8_t>((one + two + three + four) >> 2);
            };
            half[x] = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b), kOpaque};
            continue;
        }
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

/// What each pixel along one side of a smaller picture takes of the pixels it covers: their first and their shares,
/// which add up to one.
struct Taps {
    std::vector<int> first;
    std::vector<float> shares; ///< `perPixel` to a pixel.
    int perPixel = 0;
};

Taps tapsAlong(int from, int to) {
    const double step = static_cast<double>(from) / to;
    Taps taps;
    taps.perPixel = std::min(from, static_cast<int>(std::ceil(step)) + 1);
    taps.first.resize(to);
    taps.shares.assign(static_cast<std::size_t>(to) * taps.perPixel, 0.0F);
    for (int pixel = 0; pixel < to; ++pixel) {
        const double begin = pixel * step;
        const double end = std::min<double>(from, (pixel + 1) * step);
        const int first = std::min(static_cast<int>(begin), from - 1);
        taps.first[pixel] = std::max(0, std::min(first, from - taps.perPixel));
        for (int tap = 0; tap < taps.perPixel; ++tap) {
            const int source = taps.first[pixel] + tap;
            const double covered = std::min<double>(end, source + 1) - std::max<double>(begin, source);
            taps.shares[static_cast<std::size_t>(pixel) * taps.perPixel + tap] =
                covered > 0 ? static_cast<float>(covered / step) : 0.0F;
        }
    }
    return taps;
}

} // namespace

Picture shrunk(const Picture& picture, PixelSize size) {
    const auto [width, height] = picture.size;
    if (size.width <= 0 || size.height <= 0 || size.width > width || size.height > height) {
        throw Error("a picture can only be made smaller");
    }
    if (size == picture.size) {
        return picture;
    }
    const Taps across = tapsAlong(width, size.width);
    const Taps down = tapsAlong(height, size.height);
    const auto narrowWidth = static_cast<std::size_t>(size.width);

    // A pixel is four floats, red, green and blue counted by alpha, then alpha. A row of the picture is made narrow
    // once, and kept while the rows of the result that cover it are made. Two rows of the result share at most the
    // one between them, so the last few narrow rows are all that is kept, however many a row of the result takes.
    constexpr int kMostRowsKept = 3;
    const auto rowsKept = static_cast<std::size_t>(std::min(down.perPixel + 1, kMostRowsKept));
    const __m128 colours = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    std::vector<__m128> counted(width);
    std::vector<__m128> narrowRows(rowsKept * narrowWidth);
    std::vector<int> narrowRowOf(rowsKept, -1);
    const auto narrowRow = [&](int y) -> const __m128* {
        const std::size_t slot = static_cast<std::size_t>(y) % narrowRowOf.size();
        __m128* const row = &narrowRows[slot * narrowWidth];
        if (std::exchange(narrowRowOf[slot], y) == y) {
            return row;
        }
        const Rgba* const source = &picture.at(0, y);
        const __m128i zero = _mm_setzero_si128();
        for (int x = 0; x < width; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, &source[x], sizeof word);
            const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(word));
            const __m128 pixel = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
            const __m128 alpha = _mm_shuffle_ps(pixel, pixel, _MM_SHUFFLE(3, 3, 3, 3));
            counted[x] = _mm_or_ps(_mm_and_ps(colours, _mm_mul_ps(pixel, alpha)), _mm_andnot_ps(colours, pixel));
        }
        for (std::size_t x = 0; x < narrowWidth; ++x) {
            const __m128* const from = &counted[across.first[x]];
            const float* const shares = &across.shares[x * across.perPixel];
            __m128 sum = _mm_setzero_ps();
            for (int tap = 0; tap < across.perPixel; ++tap) {
                sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(shares[tap]), from[tap]));
            }
            row[x] = sum;
        }
        return row;
    };

    Picture result(size);
    std::vector<__m128> sums(narrowWidth);
    const __m128 half = _mm_set1_ps(0.5F);
    const __m128 most = _mm_set1_ps(255);
    for (int y = 0; y < size.height; ++y) {
        std::ranges::fill(sums, _mm_setzero_ps());
        for (int tap = 0; tap < down.perPixel; ++tap) {
            const float rowShare = down.shares[static_cast<std::size_t>(y) * down.perPixel + tap];
            if (rowShare == 0) {
                continue;
            }
            const __m128 share = _mm_set1_ps(rowShare);
            const __m128* const row = narrowRow(down.first[y] + tap);
            for (std::size_t x = 0; x < narrowWidth; ++x) {
                sums[x] = _mm_add_ps(sums[x], _mm_mul_ps(share, row[x]));
            }
        }
        Rgba* const into = &result.at(0, y);
        for (std::size_t x = 0; x < narrowWidth; ++x) {
            const __m128 sum = sums[x];
            const __m128 alpha = _mm_shuffle_ps(sum, sum, _MM_SHUFFLE(3, 3, 3, 3));
            const __m128 seen = _mm_cmpgt_ps(alpha, _mm_setzero_ps());
            // Colours divided by their alpha, alpha as it is; nothing where no alpha at all was covered.
            const __m128 straight = _mm_or_ps(_mm_and_ps(colours, _mm_div_ps(sum, alpha)), _mm_andnot_ps(colours, sum));
            const __m128 held = _mm_and_ps(seen, _mm_min_ps(_mm_max_ps(_mm_add_ps(straight, half), half), most));
            const __m128i whole = _mm_cvttps_epi32(held);
            const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(whole, whole), _mm_setzero_si128());
            const auto word = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
            std::memcpy(&into[x], &word, sizeof word);
        }
    }
    return result;
}

namespace {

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
struct RgbaPngData {
    std::vector<std::string_view> chunks; ///< The compressed pixels, chunk by chunk.
    std::string_view bands;               ///< What the band chunk holds, if it passed its check.
};
std::optional<RgbaPngData> rgbaPngData(std::string_view file) {
    constexpr std::size_t kFraming = 12; ///< A chunk's length, name and check.
    constexpr std::string_view kRgbaHeader("\x00\x00\x00\x0dIHDR", 8);
    constexpr std::string_view kEightBitRgbaPlain("\x08\x06\x00\x00\x00", 5);
    if (file.substr(kFirstChunk, kRgbaHeader.size()) != kRgbaHeader ||
        file.substr(kFirstChunk + 16, kEightBitRgbaPlain.size()) != kEightBitRgbaPlain) {
        return std::nullopt;
    }
    std::vector<std::string_view> data;
    std::string_view bands;
    std::string_view last;
    for (std::size_t at = kFirstChunk; at + kFraming <= file.size();) {
        const std::uint32_t length = bigEndian(file, at, 4);
        if (length > file.size() - at - kFraming) {
            return std::nullopt;
        }
        const std::string_view name = file.substr(at + 4, 4);
        const std::string_view checked = file.substr(at + 4, 4 + std::size_t{length});
        const bool isCritical = (static_cast<unsigned char>(name[0]) & 0x20U) == 0;
        const bool isBands = name == kBandsChunk && data.empty();
        const bool holds = (!isCritical && !isBands) ||
                           ::crc32(0, reinterpret_cast<const Bytef*>(checked.data()),
                                   static_cast<uInt>(checked.size())) == bigEndian(file, at + 8 + length, 4);
        if (isCritical && !holds) {
            return std::nullopt;
        }
        if (isBands && holds) {
            bands = checked.substr(4);
        }
        if (name == "IEND") {
            return data.empty() ? std::nullopt : std::optional(RgbaPngData{std::move(data), bands});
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

/// Inflates deflated bytes without zlib's header and check, which the caller reckons with.
struct RawInflater {
    RawInflater() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;
    ~RawInflater() {
        if (ready) {
            inflateEnd(&stream);
        }
    }
    z_stream stream{};
    bool ready = false;
};

/// A picture written in bands, each inflated, unfiltered and halved on its own, on a few threads side by side. Empty
/// when the band chunk does not hold up: offsets out of order or out of the pixels, a band that fails to inflate,
/// gives more or fewer rows than it should or leaves bytes over, a first row that looks above it, or a check at the
/// end that does not match what all the bands gave. The picture is then read as one stream.
std::optional<Picture> decodedBandedPng(PixelSize size, std::string_view data, std::string_view chunk, int halvings) {
    constexpr std::size_t kZlibHeader = 2;
    constexpr std::size_t kCheck = 4;
    constexpr int kMostHalvings = 8;
    // A band holds its rows until the whole picture is there to take them, so that more threads would cost memory for
    // little more speed.
    constexpr int kMostThreads = 8;
    if (chunk.size() < 8 || chunk.size() % 4 != 0 || data.size() < kZlibHeader + kCheck || halvings > kMostHalvings) {
        return std::nullopt;
    }
    const std::uint32_t bandRows = bigEndian(chunk, 0, 4);
    const std::size_t bandCount = chunk.size() / 4 - 1;
    if (bandRows == 0 || bandRows % (1U << static_cast<unsigned>(halvings)) != 0 ||
        bandCount != (static_cast<std::size_t>(size.height) + bandRows - 1) / bandRows) {
        return std::nullopt;
    }
    // Each band's compressed bytes, from its offset up to the next band's, or up to the check at the end.
    std::vector<std::string_view> compressed;
    for (std::size_t band = 0; band < bandCount; ++band) {
        const std::size_t from = bigEndian(chunk, 4 + 4 * band, 4);
        const std::size_t to = band + 1 < bandCount ? bigEndian(chunk, 8 + 4 * band, 4) : data.size() - kCheck;
        if ((band == 0 && from != kZlibHeader) || to <= from || to > data.size() - kCheck) {
            return std::nullopt;
        }
        compressed.push_back(data.substr(from, to - from));
    }

    const std::size_t length = sizeof(Rgba) * size.width;
    struct Outcome {
        bool whole = false;
        uLong check = 0;
        std::size_t inflated = 0;
    };
    std::vector<Outcome> outcomes(bandCount);
    // The whole picture is made while the bands are read, since its memory takes a while to come. Each band waits for
    // it before it puts its rows there.
    Picture picture;
    std::atomic<bool> made = false;
    const auto decodeBand = [&](std::size_t band) {
        const int first = static_cast<int>(band * bandRows);
        const int rows = static_cast<int>(std::min<std::size_t>(bandRows, size.height - first));
        RawInflater inflater;
        z_stream& stream = inflater.stream;
        if (!inflater.ready) {
            return;
        }
        stream.next_in = reinterpret_cast<const Bytef*>(compressed[band].data());
        stream.avail_in = static_cast<uInt>(compressed[band].size());
        // The filter byte and the row, and the row above after it, zeros above the first.
        std::vector<std::uint8_t> lines(2 * (1 + length));
        std::uint8_t* line = lines.data();
        std::uint8_t* above = line + 1 + length;
        Halving halving({size.width, rows}, halvings);
        uLong check = adler32(0, nullptr, 0);
        for (int y = 0; y < rows; ++y) {
            if (isStopAsked()) {
                return;
            }
            stream.next_out = line;
            stream.avail_out = static_cast<uInt>(1 + length);
            while (stream.avail_out > 0) {
                const int result = inflate(&stream, Z_NO_FLUSH);
                const bool ended = result == Z_STREAM_END;
                if ((result != Z_OK && !ended) || (ended && (stream.avail_out > 0 || band + 1 < bandCount))) {
                    return;
                }
            }
            check = adler32(check, line, static_cast<uInt>(1 + length));
            if ((y == 0 && line[0] > 1) || !unfilterRgbaRow(line[0], line + 1, above + 1, length)) {
                return;
            }
            halving.add(std::span(reinterpret_cast<const Rgba*>(line + 1), size.width));
            std::swap(line, above);
        }
        // What is left of a band is only the empty block that ends it; of the last, the end of the stream.
        std::uint8_t over = 0;
        stream.next_out = &over;
        stream.avail_out = 1;
        const int result = inflate(&stream, Z_SYNC_FLUSH);
        const bool last = band + 1 == bandCount;
        if (stream.avail_out == 0 || stream.avail_in != 0 ||
            (last ? result != Z_STREAM_END : result != Z_OK && result != Z_BUF_ERROR)) {
            return;
        }
        const Picture half = halving.take();
        made.wait(false);
        const std::size_t at = static_cast<std::size_t>(first >> halvings) * picture.size.width;
        if (at + half.pixels.size() <= picture.pixels.size()) {
            std::ranges::copy(half.pixels, picture.pixels.begin() + static_cast<std::ptrdiff_t>(at));
            outcomes[band] = {.whole = true, .check = check, .inflated = static_cast<std::size_t>(rows) * (1 + length)};
        }
    };

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t band = next++; band < bandCount; band = next++) {
            decodeBand(band);
        }
    };
    {
        const std::size_t threads =
            std::min({bandCount, std::size_t{kMostThreads},
                      std::max(std::size_t{1}, std::size_t{std::thread::hardware_concurrency()})});
        std::vector<std::jthread> helpers;
        try {
            for (std::size_t helper = 1; helper < threads; ++helper) {
                helpers.emplace_back([&work, stop = threadStop()] {
                    setThreadStop(stop);
                    work();
                });
            }
        } catch (const std::system_error&) {
            // Fewer threads do the same work.
        }
        {
            // Told even if it could not be made, when the bands find it empty.
            const struct Made {
                ~Made() {
                    made.store(true);
                    made.notify_all();
                }
                std::atomic<bool>& made;
            } announcing{made};
            picture = Picture({size.width >> halvings, size.height >> halvings});
        }
        work();
    }
    uLong check = adler32(0, nullptr, 0);
    for (const Outcome& outcome : outcomes) {
        if (!outcome.whole) {
            return std::nullopt;
        }
        check = adler32_combine(check, outcome.check, static_cast<z_off_t>(outcome.inflated));
    }
    if (check != bigEndian(data, data.size() - kCheck, kCheck)) {
        return std::nullopt;
    }
    return picture;
}

/// The kind of PNG that the packer writes, read with zlib alone, where libpng would undo the rows' filters a byte at a
/// time. The check at the end of the compressed pixels is not reckoned, since each chunk's check has covered them.
/// Empty for any other kind, and for a damaged one: libpng then reads it, or says what is wrong with it.
std::optional<Picture> decodedRgbaPng(std::string_view file, int halvings) {
    const std::optional<RgbaPngData> png = rgbaPngData(file);
    if (!png || png->chunks.front().size() < 2) {
        return std::nullopt;
    }
    const std::vector<std::string_view>* const data = &png->chunks;
    const auto method = static_cast<unsigned char>(data->front()[0]);
    const auto flags = static_cast<unsigned char>(data->front()[1]);
    constexpr unsigned kDeflate = 8;
    constexpr unsigned kLargestWindow = 7;
    constexpr unsigned kPresetDictionary = 0x20;
    if ((method & 0x0fU) != kDeflate || method >> 4U > kLargestWindow || (method * 256U + flags) % 31 != 0 ||
        (flags & kPresetDictionary) != 0) {
        return std::nullopt;
    }
    const PixelSize size = pngSize(file);
    if (!png->bands.empty() && data->size() == 1) {
        if (std::optional<Picture> picture = decodedBandedPng(size, data->front(), png->bands, halvings)) {
            return picture;
        }
        stopIfAsked();
    }
    RawInflater inflater;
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
        if (isStopAsked()) {
            return false;
        }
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
                stopIfAsked();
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
            stopIfAsked();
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

/// A progressive JPEG comes in scans, each of which is read over the whole picture: some 5 ms for each in the largest
/// picture there is. Encoders write a dozen or so; more only cost time.
constexpr int kMostJpegScans = 64;

/// Where libjpeg's errors and warnings jump back to, and what they say. A warning that loses pixels, as for a file cut
/// short or damaged data, would leave part of the picture grey, so it refuses the picture as an error does; one that
/// loses none, such as stray bytes before a marker, is noted and the picture kept.
struct JpegFailure {
    jpeg_error_mgr manager; ///< First, since libjpeg hands on only a pointer to it.
    jpeg_progress_mgr progress;
    std::jmp_buf back;
    std::array<char, JMSG_LENGTH_MAX> message;
    std::vector<std::string>* warnings = nullptr;

    /// A damaged file can warn at every marker: the first few are enough to tell what is wrong.
    static constexpr std::size_t kMostWarnings = 4;

    static JpegFailure& of(j_common_ptr common) { return *reinterpret_cast<JpegFailure*>(common->err); }

    [[noreturn]] static void fail(j_common_ptr common) {
        JpegFailure& failure = of(common);
        if (failure.manager.msg_code == JWRN_JPEG_EOF) {
            std::snprintf(failure.message.data(), failure.message.size(), "the picture is cut short");
        } else {
            (*common->err->format_message)(common, failure.message.data());
        }
        std::longjmp(failure.back, 1);
    }

    /// Those that leave blocks grey, or out of place: the data ends, or is of codes that do not decode, or the decoder
    /// skips to the next restart, or a scan would add to numbers in an order that does not build them.
    static bool losesPixels(int code) {
        switch (code) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_BOGUS_PROGRESSION:
            return true;
        default:
            return false;
        }
    }

    /// Below zero a warning; above it a trace, which is passed over.
    static void hear(j_common_ptr common, int level) {
        if (level >= 0) {
            return;
        }
        if (losesPixels(common->err->msg_code)) {
            fail(common);
        }
        JpegFailure& failure = of(common);
        if (failure.warnings != nullptr && failure.warnings->size() < kMostWarnings) {
            (*common->err->format_message)(common, failure.message.data());
            if (std::ranges::find(*failure.warnings, failure.message.data()) == failure.warnings->end()) {
                failure.warnings->emplace_back(failure.message.data());
            }
        }
    }

    /// Called for each row, and for each row of each scan.
    static void watch(j_common_ptr common) {
        std::array<char, JMSG_LENGTH_MAX>& message = of(common).message;
        if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMostJpegScans) {
            std::snprintf(message.data(), message.size(), "it has more than %d scans", kMostJpegScans);
        } else if (isStopAsked()) {
            std::snprintf(message.data(), message.size(), "the player is closing");
        } else {
            return;
        }
        std::longjmp(of(common).back, 1);
    }
};

/// libjpeg's errors jump back here, past nothing that needs destroying: the rows go into a picture made before. False
/// when the file is damaged.
bool readJpegRows(jpeg_decompress_struct& jpeg, std::string_view file, Picture& picture) {
    if (setjmp(reinterpret_cast<JpegFailure*>(jpeg.err)->back) != 0) {
        return false;
    }
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&jpeg, TRUE);
    const bool inks = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    picture = Picture(sdl::checkedSize(jpeg.image_width, jpeg.image_height));
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_width != static_cast<unsigned>(picture.size.width) ||
        jpeg.output_height != static_cast<unsigned>(picture.size.height) || jpeg.output_components != 4) {
        return false;
    }
    while (jpeg.output_scanline < jpeg.output_height) {
        const int y = static_cast<int>(jpeg.output_scanline);
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&picture.at(0, y));
        jpeg_read_scanlines(&jpeg, &row, 1);
        for (int x = 0; inks && x < picture.size.width; ++x) {
            // Inks are stored inverted, as is usual: each colour is its ink times the black.
            Rgba& pixel = picture.at(x, y);
            const auto times = [black = pixel.a](int ink) { return static_cast<std::uint8_t>(ink * black / 255); };
            pixel = {times(pixel.r), times(pixel.g), times(pixel.b), 255};
        }
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

Picture decodedJpeg(std::string_view file, std::vector<std::string>* warnings) {
    JpegFailure failure{};
    failure.warnings = warnings;
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JpegFailure::fail;
    failure.manager.emit_message = JpegFailure::hear;
    failure.manager.output_message = [](j_common_ptr) {};
    failure.progress.progress_monitor = JpegFailure::watch;
    jpeg_create_decompress(&jpeg);
    jpeg.progress = &failure.progress;
    const struct Destroying {
        ~Destroying() { jpeg_destroy_decompress(&jpeg); }
        jpeg_decompress_struct& jpeg;
    } destroying{jpeg};
    Picture picture;
    if (!readJpegRows(jpeg, file, picture)) {
        throw Error(std::string("the picture does not decode: ") + failure.message.data());
    }
    return picture;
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
            if (isStopAsked()) {
                return false;
            }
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
        stopIfAsked();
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

Picture decodePicture(std::string_view file, int halvings, std::vector<std::string>* warnings) {
    if (probePicture(file).format == PictureFormat::Png) {
        return decodedPng(file, halvings);
    }
    return halved(decodedJpeg(file, warnings), halvings);
}

namespace {

void appendChunk(Bytes& file, std::string_view name, std::string_view body) {
    appendBigEndian(file, static_cast<std::uint32_t>(body.size()));
    const std::size_t checkedFrom = file.size();
    file += name;
    file += body;
    appendBigEndian(file,
                    static_cast<std::uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(file.data() + checkedFrom),
                                                       static_cast<uInt>(file.size() - checkedFrom))));
}

/// The row filtered in the way that leaves the smallest bytes, counted as signed, which tends to compress best. The
/// first row of a band is filtered only from its own left.
void filterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t length, bool looksAbove,
               std::vector<std::uint8_t>& best, std::vector<std::uint8_t>& trial) {
    constexpr std::size_t kPixel = 4;
    std::uint64_t bestCost = UINT64_MAX;
    for (std::uint8_t filter = 0; filter <= (looksAbove ? 4 : 1); ++filter) {
        trial[0] = filter;
        std::uint64_t cost = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const int left = i >= kPixel ? row[i - kPixel] : 0;
            const int up = above[i];
            const int aboveLeft = i >= kPixel ? above[i - kPixel] : 0;
            int predicted = 0;
            switch (filter) {
            case 1:
                predicted = left;
                break;
            case 2:
                predicted = up;
                break;
            case 3:
                predicted = (left + up) >> 1;
                break;
            case 4: {
                const int fromLeft = std::abs(up - aboveLeft);
                const int fromUp = std::abs(left - aboveLeft);
                const int fromAboveLeft = std::abs(left + up - 2 * aboveLeft);
                predicted = fromLeft <= fromUp && fromLeft <= fromAboveLeft ? left
                            : fromUp <= fromAboveLeft                       ? up
                                                                            : aboveLeft;
                break;
            }
            default:
                break;
            }
            const auto byte = static_cast<std::uint8_t>(row[i] - predicted);
            trial[1 + i] = byte;
            cost += byte < 128 ? byte : 256 - byte;
        }
        if (cost < bestCost) {
            bestCost = cost;
            std::swap(best, trial);
        }
    }
}

/// An eight-bit RGBA PNG. In bands, its pixels come in bands that can be inflated apart, and a chunk says where they
/// lie; other readers read them as one stream.
Bytes writtenPng(const Picture& picture, int density, bool inBands) {
    const auto [width, height] = picture.size;
    const std::size_t length = sizeof(Rgba) * width;
    const int bandRows =
        inBands ? ((height + kBandsWritten - 1) / kBandsWritten + kBandRowsStep - 1) / kBandRowsStep * kBandRowsStep
                : height;
    struct Deflater {
        Deflater() {
            ready = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS, 8, Z_FILTERED) == Z_OK;
        }
        ~Deflater() {
            if (ready) {
                deflateEnd(&stream);
            }
        }
        z_stream stream{};
        bool ready = false;
    } deflater;
    z_stream& stream = deflater.stream;
    if (!deflater.ready) {
        throw Error("cannot encode the picture");
    }
    // Each band ends in an empty block of a few bytes.
    constexpr std::size_t kBandEnd = 16;
    const std::size_t bandCount = (height + bandRows - 1) / bandRows;
    Bytes compressed(deflateBound(&stream, static_cast<uLong>((1 + length) * height)) + kBandEnd * bandCount, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = static_cast<uInt>(compressed.size());
    Bytes bands;
    appendBigEndian(bands, static_cast<std::uint32_t>(bandRows));
    std::vector<std::uint8_t> best(1 + length);
    std::vector<std::uint8_t> trial(1 + length);
    const std::vector<std::uint8_t> zeros(length);
    const auto* const pixels = reinterpret_cast<const std::uint8_t*>(picture.pixels.data());
    for (int y = 0; y < height; ++y) {
        const bool startsBand = y % bandRows == 0;
        if (startsBand) {
            constexpr std::uint32_t kZlibHeader = 2;
            appendBigEndian(bands, y == 0 ? kZlibHeader : static_cast<std::uint32_t>(stream.total_out));
        }
        const std::uint8_t* const row = pixels + y * length;
        filterRow(row, startsBand ? zeros.data() : row - length, length, !startsBand, best, trial);
        stream.next_in = best.data();
        stream.avail_in = static_cast<uInt>(best.size());
        const bool endsBand = (y + 1) % bandRows == 0;
        const int flush = y + 1 == height ? Z_FINISH : endsBand ? Z_FULL_FLUSH : Z_NO_FLUSH;
        const int result = deflate(&stream, flush);
        if (stream.avail_in != 0 || result != (flush == Z_FINISH ? Z_STREAM_END : Z_OK)) {
            throw Error("cannot encode the picture");
        }
    }
    compressed.resize(stream.total_out);

    Bytes file(kPngSignature);
    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string_view("\x08\x06\x00\x00\x00", 5);
    appendChunk(file, "IHDR", header);
    if (density > 1) {
        appendChunk(file, kDensityChunk, Bytes(1, static_cast<char>(std::min(density, kMostDensity))));
    }
    if (inBands) {
        appendChunk(file, kBandsChunk, bands);
    }
    appendChunk(file, "IDAT", compressed);
    appendChunk(file, "IEND", "");
    return file;
}

} // namespace

Bytes encodePng(const Picture& picture, int density) {
    if (picture.pixels.empty()) {
        throw Error("cannot encode a picture without pixels");
    }
    return writtenPng(picture, density, picture.size.width * picture.size.height >= kLeastPixelsForBands);
}

void bleedAlpha(Picture& picture) {
    const auto [width, height] = picture.size;
    for (int y = 0; y < height; ++y) {
        // Most rows of most pictures have no clear pixel: one quick look along a row passes it over.
        bool hasClear = false;
        for (int x = 0; x < width; ++x) {
            hasClear |= picture.at(x, y).a == 0;
        }
        for (int x = 0; hasClear && x < width; ++x) {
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
