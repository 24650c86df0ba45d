#pragma once

#include "platform/Display.h"

#include <cstdint>
#include <span>
#include <vector>

/// Drawing on pixels in memory, where the processor draws: what a window without OpenGL shows. Every pixel is a word
/// 0xAARRGGBB, the order most screens keep, so that a frame drawn here needs no change on its way to the window.
namespace platform::raster {

using Word = std::uint32_t;

Word wordOf(Rgba color);
Rgba rgbaOf(Word word);

/// Pixels that can be drawn on: `pitch` words from one row to the next.
struct Pixels {
    Word* words = nullptr;
    int pitch = 0;
    PixelSize size;

    Word* row(int y) const { return words + static_cast<std::ptrdiff_t>(y) * pitch; }
};

/// A picture to draw with, held as words.
class Sheet {
public:
    Sheet() = default;
    explicit Sheet(PixelSize size, Rgba fill = {});

    PixelSize size() const { return size_; }
    Pixels pixels() { return {words_.data(), size_.width, size_}; }
    const Word* row(int y) const { return words_.data() + static_cast<std::ptrdiff_t>(y) * size_.width; }

    /// Replaces the pixels that `picture` covers with its top left corner at x, y, which the caller has checked.
    void put(const Picture& picture, int x, int y);

private:
    PixelSize size_;
    std::vector<Word> words_;
};

/// The part of `area` that lies on `pixels` and inside `clip`, if there is one.
PixelRect inside(PixelRect area, PixelSize size, const std::optional<PixelRect>& clip = std::nullopt);

void fill(const Pixels& target, PixelRect area, Word word);
/// Puts what `from` has over `area` on `target` in the same place, pixel for pixel.
void copy(const Pixels& target, const Sheet& from, PixelRect area);

/// Draws triangles as `Display::draw` does, only inside `clip`: a pixel belongs to a triangle if its centre lies
/// inside, or on a left or upper edge, so that triangles which share an edge neither overlap nor leave a gap there.
/// Each pixel takes the nearest texel, held inside the sheet, times the colour of its corners, mixed across it. A
/// triangle whose corners are not all numbers, or lie absurdly far away, is left out.
void drawTriangles(const Pixels& target, PixelRect clip, const Sheet* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices, Blend blend);

} // namespace platform::raster
