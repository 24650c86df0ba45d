/*
 * Fills, copies and draws blended triangles into rows of 32-bit pixels in software, keeping no
 * state between calls. For triangles, the clip is cut to the target once, then each triple of
 * corners is snapped to a subpixel grid, and every row is solved for the run of pixel centres it
 * covers. Planes over the screen give texture position and colour along that run. A shader chosen
 * once per triangle walks it, with four pixels at a time in the common blend where SSE2 is there.
 * The bounds are settled before these inner loops, which write without checking.
 */
#include "platform/software/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::raster {

// Alpha is in the top byte, then red, green and blue: red 0x11, green 0x22, blue 0x33 at full
// alpha gives 0xFF112233. The blending below relies on this order.
Word wordOf(Rgba color) {
    return static_cast<Word>(color.a) << 24 | static_cast<Word>(color.r) << 16 | static_cast<Word>(color.g) << 8 |
           color.b;
}

Rgba rgbaOf(Word word) {
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
}

Sheet::Sheet(PixelSize size, Rgba fill)
    : size_(size), words_(static_cast<std::size_t>(std::max(size.width, 0)) * std::max(size.height, 0), wordOf(fill)) {}

// Replaces what is there, without blending or clipping: the caller must place the picture so that
// all of it lies within the sheet.
void Sheet::put(const Picture& picture, int x, int y) {
    for (int row = 0; row < picture.size.height; ++row) {
        const Rgba* from = &picture.pixels[static_cast<std::size_t>(row) * picture.size.width];
        Word* to = words_.data() + static_cast<std::ptrdiff_t>(y + row) * size_.width + x;
        std::transform(from, from + picture.size.width, to, wordOf);
    }
}

// The overlap of the area, the size and the clip. An area from -5 with width 10 in a size 8 wide
// becomes 0 with width 5. Where nothing overlaps, the width or height is 0 rather than negative,
// because copy turns the width into an unsigned byte count.
PixelRect inside(PixelRect area, PixelSize size, const std::optional<PixelRect>& clip) {
    int left = std::max(area.x, 0);
    int top = std::max(area.y, 0);
    int right = std::min(area.x + area.width, size.width);
    int bottom = std::min(area.y + area.height, size.height);
    if (clip) {
        left = std::max(left, clip->x);
        top = std::max(top, clip->y);
        right = std::min(right, clip->x + clip->width);
        bottom = std::min(bottom, clip->y + clip->height);
    }
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void fill(const Pixels& target, PixelRect area, Word word) {
    area = inside(area, target.size);
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::fill_n(target.row(y) + area.x, area.width, word);
    }
}

// Takes the same place in both, so the area is cut to the target and to the sheet, which may
// differ in size. Pixels are replaced, alpha included.
void copy(const Pixels& target, const Sheet& from, PixelRect area) {
    area = inside(inside(area, target.size), from.size());
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::memcpy(target.row(y) + area.x, from.row(y) + area.x, static_cast<std::size_t>(area.width) * sizeof(Word));
    }
}

namespace {

// Corners are snapped to 1/256 of a pixel, so 1.5 becomes 384. Whole numbers let two triangles
// with a common corner agree on it exactly.
constexpr int kSubpixels = 256;
/// Beyond this many pixels from the screen a corner is taken for a mistake: the sums below stay exact up to it.
constexpr double kFarthest = 1 << 20;
constexpr int kFractionBits = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFractionBits;

std::int64_t floorDivide(std::int64_t dividend, std::int64_t divisor) {
    std::int64_t quotient = dividend / divisor;
    // Division of integers drops the fraction towards zero, so -7 / 2 gives -3 and must go down to
    // -4. The divisor must not be 0.
    if (dividend % divisor != 0 && (dividend < 0) != (divisor < 0)) {
        --quotient;
    }
    return quotient;
}

std::int64_t ceilDivide(std::int64_t dividend, std::int64_t divisor) {
    return -floorDivide(-dividend, divisor);
}

/// Two channels at once, each in 16 bits of a word: each divided by 255 and rounded.
Word divideBy255(Word lanes) {
    // A lane may hold at most 255 * 255 = 65025. With the 128 and the carried-down 254 it reaches
    // 65407, which still fits in 16 bits, so nothing spills into the neighbouring lane. For 32640
    // the result is (32768 + 128) >> 8 = 128.
    lanes += 0x00800080U;
    return ((lanes + ((lanes >> 8) & 0x00FF00FFU)) >> 8) & 0x00FF00FFU;
}

// The product of two channels from 0 to 255, divided by 255 and rounded: 100 and 128 give 50. A
// factor of 255 leaves the other unchanged.
int multiply(int a, int b) {
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// Where a pixel's centre lies on one side of an edge: a * x + b * y + c in subpixels, at least 0 inside.
struct Edge {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t c = 0;
};

Edge edgeFrom(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY) {
    Edge edge{fromY - toY, toX - fromX, (toY - fromY) * fromX - (toX - fromX) * fromY};
    // Of two triangles that share this edge, only one counts a centre that lies on it.
    if (!(edge.a > 0 || (edge.a == 0 && edge.b > 0))) {
        // The sums are whole numbers, so taking 1 turns "at least 0" into "more than 0". The
        // neighbour runs along the edge the other way, with a and b negated, so exactly one of the
        // two passes the test above. Without this, blended triangles would show a seam of pixels
        // drawn twice.
        edge.c -= 1;
    }
    return edge;
}

/// A value that changes evenly across a triangle, as a plane over the screen.
struct Plane {
    double atOrigin = 0;
    double perX = 0;
    double perY = 0;

    double at(double x, double y) const { return atOrigin + perX * x + perY * y; }
};

struct Corner {
    double x;
    double y;
};

// Solves for the slopes from two sides of the triangle; the corners must not lie on one line, as
// the area divides. Corners (0,0), (4,0), (0,2) with values 0, 8, 6 have area 8, perX 16 / 8 = 2
// and perY 24 / 8 = 3, so the value at (1,1) is 5.
Plane planeThrough(const std::array<Corner, 3>& corners, const std::array<double, 3>& values) {
    const auto& [p0, p1, p2] = corners;
    const double area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    const double d1 = values[1] - values[0];
    const double d2 = values[2] - values[0];
    Plane plane;
    plane.perX = (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) / area;
    plane.perY = (d2 * (p1.x - p0.x) - d1 * (p2.x - p0.x)) / area;
    plane.atOrigin = values[0] - plane.perX * p0.x - plane.perY * p0.y;
    return plane;
}

std::int64_t rounded(double value) {
    // The cast drops the fraction, so half is added away from zero first: 2.5 becomes 3 and -2.5
    // becomes -3.
    return static_cast<std::int64_t>(value < 0 ? value - 0.5 : value + 0.5);
}

std::int64_t fixed(double value) {
    // The clamp keeps the product below about 6.6e16, well within 64 bits; converting a double
    // beyond the range would be undefined.
    return rounded(std::clamp(value, -1e12, 1e12) * static_cast<double>(kOne));
}

/// One triangle's texture, colours and how it blends, as each pixel of a run along a row needs them.
struct Shading {
    const Sheet* texture = nullptr;
    bool additive = false;
    bool evenColour = true; ///< The same colour at every corner.
    Rgba colour;            ///< That colour.
    // Column and row, measured in texels rather than from 0 to 1. Filled in only when there is a
    // texture.
    std::array<Plane, 2> texel;
    std::array<Plane, 4> channels; ///< Red, green, blue and alpha, where the corners differ.
};

/// Puts one pixel of a triangle over what is there.
template <bool kAdditive>
void blendInto(Word& pixel, Word source) {
    const Word alpha = source >> 24;
    if (alpha == 0) {
        return;
    }
    if constexpr (kAdditive) {
        // Adds the source's channel, weighted by its alpha, and stops at 255 so that it cannot run
        // into the next channel: 200 plus 100 at alpha 128 gives 250. The alpha already there is
        // kept.
        const auto add = [&](int shift) {
            const int sum = static_cast<int>((pixel >> shift) & 0xFF) +
                            multiply(static_cast<int>((source >> shift) & 0xFF), static_cast<int>(alpha));
            return static_cast<Word>(std::min(sum, 255)) << shift;
        };
        pixel = (pixel & 0xFF000000U) | add(16) | add(8) | add(0);
    } else if (alpha == 255) {
        pixel = source;
    } else {
        const Word rest = 255 - alpha;
        // Red and blue together, then alpha and green, where the source's alpha counts as full.
        const Word redBlue = (source & 0x00FF00FFU) * alpha + (pixel & 0x00FF00FFU) * rest;
        const Word alphaGreen = (0x00FF0000U | ((source >> 8) & 0xFFU)) * alpha + ((pixel >> 8) & 0x00FF00FFU) * rest;
        // Alpha and green were moved down by 8 bits to have room for their products, and go back
        // up here.
        pixel = divideBy255(redBlue) | divideBy255(alphaGreen) << 8;
    }
}

// Each channel is multiplied by the tint's, alpha too. A white tint at full alpha changes nothing,
// which is why shaderFor can leave this step out.
Word tinted(Word texel, Rgba tint) {
    return static_cast<Word>(multiply(static_cast<int>(texel >> 24), tint.a)) << 24 |
           static_cast<Word>(multiply(static_cast<int>((texel >> 16) & 0xFF), tint.r)) << 16 |
           static_cast<Word>(multiply(static_cast<int>((texel >> 8) & 0xFF), tint.g)) << 8 |
           static_cast<Word>(multiply(static_cast<int>(texel & 0xFF), tint.b));
}

/// Whether a value that starts at `start` and moves by `step` stays within the texels up to `last` for so many.
bool staysWithin(std::int64_t start, std::int64_t step, int count, int last) {
    // The value moves evenly, so its two ends bound all that lies between. The count must be at
    // least 1. With a last texel of 63 the limit is 64.0 in fixed point, and 63.99 still counts as
    // inside.
    const std::int64_t end = start + step * (count - 1);
    const std::int64_t limit = (std::int64_t{last} + 1) << kFractionBits;
    return std::min(start, end) >= 0 && std::max(start, end) < limit;
}

/// A plane's value along a row, in fixed point: at the centre of pixel x it is `start + x * step`. Taken from the
/// row's first pixel, not from where a run begins, so that a pixel comes out the same however a frame is cut.
struct Along {
    std::int64_t start;
    std::int64_t step;

    std::int64_t at(int x) const { return start + step * x; }
};

Along along(const Plane& plane, double centreY) {
    return {fixed(plane.at(0.5, centreY)), fixed(plane.perX)};
}

/// Puts so many texels over the pixels from `to` on with the usual blend, as `blendInto` does each. Four at a time
/// where the processor can: those all clear are left, those all opaque put straight.
template <class TexelAt>
void blendRun(Word* to, int count, const TexelAt& texelAt) {
    int at = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(128);
    const auto blendHalf = [&](__m128i source, __m128i pixel) {
        // Copies each pixel's alpha, the highest of its four lanes, into all four, so that one
        // multiplication weights the whole pixel.
        __m128i alpha = _mm_shufflelo_epi16(source, 0xFF);
        alpha = _mm_shufflehi_epi16(alpha, 0xFF);
        // The source's alpha counts as full, so that the result's alpha is a + d * (1 - a).
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(source, alphaLanes), alpha),
                                                        _mm_mullo_epi16(pixel, _mm_sub_epi16(full, alpha))),
                                          half);
        // The same rounding as divideBy255, so a pixel comes out the same here as in the single
        // loop. Sums pass 32767, so the shifts must be the unsigned ones.
        return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
    };
    for (; at + 4 <= count; at += 4) {
        // The arguments run from the highest lane to the lowest, so the first texel comes last to
        // land on the first pixel in memory.
        const __m128i source = _mm_set_epi32(static_cast<int>(texelAt(at + 3)), static_cast<int>(texelAt(at + 2)),
                                             static_cast<int>(texelAt(at + 1)), static_cast<int>(texelAt(at)));
        const __m128i alpha = _mm_srli_epi32(source, 24);
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
        if (clear == 0xFFFF) {
            continue;
        }
        auto* pixels = reinterpret_cast<__m128i*>(to + at);
        // Four opaque texels replace the pixels without reading them.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
            _mm_storeu_si128(pixels, source);
            continue;
        }
        // A mixed group needs no cases: at alpha 0 the formula gives back the pixel, and at 255
        // the source.
        const __m128i pixel = _mm_loadu_si128(pixels);
        const __m128i low = blendHalf(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(pixel, zero));
        const __m128i high = blendHalf(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(pixel, zero));
        _mm_storeu_si128(pixels, _mm_packus_epi16(low, high));
    }
#endif
    // Takes what is left after the groups of four, or everything without SSE2. Of 10 pixels, two
    // groups cover 8 and this loop the last 2.
    for (; at < count; ++at) {
        blendInto<false>(to[at], texelAt(at));
    }
}

// Draws the pixels from `from` to `through`, both included, where `to` is the start of the row and
// not of the run. The flags are fixed at compile time, so the loops carry no tests for them. A
// textured run of one colour takes the quick way if all its texels lie inside the texture;
// anything else goes through the clamping loop at the end.
template <bool kTextured, bool kEvenColour, bool kPlainTexel, bool kAdditive>
void shadeRun(Word* to, int from, int through, double centreY, const Shading& shading) {
    const int count = through - from + 1;
    Along u{};
    Along v{};
    int lastU = 0;
    int lastV = 0;
    if constexpr (kTextured) {
        u = along(shading.texel[0], centreY);
        v = along(shading.texel[1], centreY);
        lastU = shading.texture->size().width - 1;
        lastV = shading.texture->size().height - 1;
    }
    if constexpr (kTextured && kEvenColour) {
        // The common case, a picture with one tint, where no texel needs holding inside the texture. Along the row
        // of an upright picture the texels come from one row of it.
        const Rgba tint = shading.colour;
        const auto put = [&](Word texel) {
            if constexpr (kPlainTexel) {
                return texel;
            } else {
                return tinted(texel, tint);
            }
        };
        const auto run = [&](const auto& texelAt) {
            if constexpr (kAdditive) {
                for (int at = 0; at < count; ++at) {
                    blendInto<true>(to[from + at], texelAt(at));
                }
            } else {
                blendRun(to + from, count, texelAt);
            }
        };
        // Both directions are checked once for the whole run, so the quick loops can read texels
        // without clamping. A run that fails drops through to the slower loop, which repeats the
        // texels at the border.
        if (staysWithin(u.at(from), u.step, count, lastU) && staysWithin(v.at(from), v.step, count, lastV)) {
            const std::int64_t uFrom = u.at(from);
            if (v.step == 0) {
                const Word* texels = shading.texture->row(static_cast<int>(v.at(from) >> kFractionBits));
                run([&](int at) { return put(texels[(uFrom + u.step * at) >> kFractionBits]); });
            } else {
                // The rows lie one after another without gaps, so one index of row * width +
                // column reaches any texel.
                const Word* texels = shading.texture->row(0);
                const auto pitch = static_cast<std::int64_t>(shading.texture->size().width);
                const std::int64_t vFrom = v.at(from);
                run([&](int at) {
                    return put(texels[((vFrom + v.step * at) >> kFractionBits) * pitch +
                                      ((uFrom + u.step * at) >> kFractionBits)]);
                });
            }
            return;
        }
    }
    std::array<Along, 4> channel{};
    if constexpr (!kEvenColour) {
        for (std::size_t at = 0; at < 4; ++at) {
            channel[at] = along(shading.channels[at], centreY);
        }
    }
    Rgba tint = shading.colour;
    for (int x = from; x <= through; ++x) {
        Word source = 0;
        if constexpr (!kEvenColour) {
            const auto channelAt = [&](std::size_t at) {
                // A value slightly past the range would wrap when cut to 8 bits, 256 turning into
                // 0, so it is clamped first.
                return static_cast<std::uint8_t>(std::clamp<std::int64_t>(channel[at].at(x) >> kFractionBits, 0, 255));
            };
            tint = {channelAt(0), channelAt(1), channelAt(2), channelAt(3)};
        }
        if constexpr (kTextured) {
            // In a texture 64 wide, 64.0 reads column 63 and -0.5 reads column 0.
            const int column = static_cast<int>(std::clamp<std::int64_t>(u.at(x) >> kFractionBits, 0, lastU));
            const int row = static_cast<int>(std::clamp<std::int64_t>(v.at(x) >> kFractionBits, 0, lastV));
            source = shading.texture->row(row)[column];
            if constexpr (!kPlainTexel) {
                source = tinted(source, tint);
            }
        } else {
            source = wordOf(tint);
        }
        blendInto<kAdditive>(to[x], source);
    }
}

using RunShader = void (*)(Word*, int, int, double, const Shading&);

template <bool kTextured, bool kEvenColour, bool kPlainTexel>
RunShader shaderFor(bool additive) {
    return additive ? &shadeRun<kTextured, kEvenColour, kPlainTexel, true>
                    : &shadeRun<kTextured, kEvenColour, kPlainTexel, false>;
}

RunShader shaderFor(const Shading& shading) {
    // Only a textured triangle gains from this: without a texture, the colour itself is what gets
    // drawn.
    const bool white = shading.evenColour && shading.colour == Rgba{255, 255, 255, 255};
    if (shading.texture == nullptr) {
        return shading.evenColour ? shaderFor<false, true, false>(shading.additive)
                                  : shaderFor<false, false, false>(shading.additive);
    }
    if (white) {
        return shaderFor<true, true, true>(shading.additive);
    }
    return shading.evenColour ? shaderFor<true, true, false>(shading.additive)
                              : shaderFor<true, false, false>(shading.additive);
}

// Expects a clip already cut to the target, since the rows are written without further checks. The
// shading comes by value, so the planes and colours set here do not carry over to the next
// triangle.
void drawTriangle(const Pixels& target, PixelRect clip, std::array<const Vertex*, 3> corners, Shading shading) {
    for (const Vertex* corner : corners) {
        // Written as a negated "at most" so that a corner that is not a number is turned away too.
        if (!(std::abs(corner->x) <= kFarthest && std::abs(corner->y) <= kFarthest)) {
            return;
        }
    }
    const auto subpixels = [](float value) { return rounded(static_cast<double>(value) * kSubpixels); };
    std::array<std::int64_t, 3> xs{};
    std::array<std::int64_t, 3> ys{};
    for (std::size_t at = 0; at < 3; ++at) {
        xs[at] = subpixels(corners[at]->x);
        ys[at] = subpixels(corners[at]->y);
    }
    // Twice the area in square subpixels; its sign tells which way round the corners go.
    const std::int64_t area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0]);
    if (area == 0) {
        return;
    }
    // Swapping two corners turns the triangle round, so that the inside is on the positive side of
    // every edge. Both windings are therefore drawn. Corners and coordinates are swapped together,
    // or colours and texture would land at the wrong places.
    if (area < 0) {
        std::swap(corners[1], corners[2]);
        std::swap(xs[1], xs[2]);
        std::swap(ys[1], ys[2]);
    }
    const std::array edges{edgeFrom(xs[0], ys[0], xs[1], ys[1]), edgeFrom(xs[1], ys[1], xs[2], ys[2]),
                           edgeFrom(xs[2], ys[2], xs[0], ys[0])};

    const auto [leftmost, rightmost] = std::minmax({xs[0], xs[1], xs[2]});
    const auto [topmost, bottommost] = std::minmax({ys[0], ys[1], ys[2]});
    // The box is rounded outwards and may take in columns and rows without a covered centre; the
    // edges below decide exactly. The clip's far side is exclusive, hence the -1 for the inclusive
    // right and bottom.
    const int left = std::max(clip.x, static_cast<int>(floorDivide(leftmost, kSubpixels)));
    const int right = std::min(clip.x + clip.width - 1, static_cast<int>(ceilDivide(rightmost, kSubpixels)));
    const int top = std::max(clip.y, static_cast<int>(floorDivide(topmost, kSubpixels)));
    const int bottom = std::min(clip.y + clip.height - 1, static_cast<int>(ceilDivide(bottommost, kSubpixels)));
    if (left > right || top > bottom) {
        return;
    }

    // The planes go through the corners as given, while coverage uses the snapped ones. A covered
    // centre can thus lie slightly outside the range of the corners' values, which the shaders'
    // clamping allows for.
    const std::array<Corner, 3> places{Corner{corners[0]->x, corners[0]->y}, Corner{corners[1]->x, corners[1]->y},
                                       Corner{corners[2]->x, corners[2]->y}};
    if (shading.texture != nullptr) {
        const auto width = static_cast<double>(shading.texture->size().width);
        const auto height = static_cast<double>(shading.texture->size().height);
        shading.texel[0] = planeThrough(places, {corners[0]->u * width, corners[1]->u * width, corners[2]->u * width});
        shading.texel[1] =
            planeThrough(places, {corners[0]->v * height, corners[1]->v * height, corners[2]->v * height});
    }
    shading.colour = corners[0]->color;
    shading.evenColour = corners[0]->color == corners[1]->color && corners[0]->color == corners[2]->color;
    if (!shading.evenColour) {
        const auto channel = [&](auto member) {
            return planeThrough(places, {static_cast<double>(corners[0]->color.*member),
                                         static_cast<double>(corners[1]->color.*member),
                                         static_cast<double>(corners[2]->color.*member)});
        };
        shading.channels = {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)};
    }
    const RunShader shade = shaderFor(shading);

    for (int y = top; y <= bottom; ++y) {
        // The middle of the row in subpixels: 2 * 256 + 128 = 640 for row 2.
        const std::int64_t centreY = std::int64_t{y} * kSubpixels + kSubpixels / 2;
        std::int64_t from = left;
        std::int64_t through = right;
        for (const Edge& edge : edges) {
            // The edge's sum along this row, for the centre of pixel x: step * x + start.
            const std::int64_t step = edge.a * kSubpixels;
            const std::int64_t start = edge.a * (kSubpixels / 2) + edge.b * centreY + edge.c;
            if (step > 0) {
                // The sum must be at least 0, so x is at least -start / step, rounded up: step 512
                // and start -1300 give 2.54, so the run begins at 3.
                from = std::max(from, ceilDivide(-start, step));
            } else if (step < 0) {
                // Here the sum falls along the row and sets the last pixel, rounded down: step
                // -512 and start 1300 give 2.
                through = std::min(through, floorDivide(start, -step));
            } else if (start < 0) {
                // The edge runs level and the whole row lies outside it. Later edges can only
                // raise `from`, so the run stays empty.
                through = from - 1;
            }
        }
        if (from <= through) {
            shade(target.row(y), static_cast<int>(from), static_cast<int>(through), y + 0.5, shading);
        }
    }
}

} // namespace

void drawTriangles(const Pixels& target, PixelRect clip, const Sheet* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices, Blend blend) {
    clip = inside(clip, target.size);
    // A texture without texels has no last column or row to clamp to, so nothing is drawn with
    // one.
    if (clip.width == 0 || clip.height == 0 ||
        (texture != nullptr && (texture->size().width <= 0 || texture->size().height <= 0))) {
        return;
    }
    Shading shading;
    shading.texture = texture;
    shading.additive = blend == Blend::Additive;
    const auto count = static_cast<int>(vertices.size());
    // Triangles are drawn in the order of their indices, later ones over earlier ones. Indices
    // left over at the end are ignored: seven make two triangles.
    for (std::size_t at = 0; at + 3 <= indices.size(); at += 3) {
        // One index out of range drops its own triangle only; the rest are still drawn.
        if (!std::all_of(&indices[at], &indices[at] + 3, [&](int index) { return index >= 0 && index < count; })) {
            continue;
        }
        drawTriangle(target, clip, {&vertices[indices[at]], &vertices[indices[at + 1]], &vertices[indices[at + 2]]},
                     shading);
    }
}

} // namespace platform::raster
