#include "engine/text/GlyphSheets.h"

#include "engine/text/TextLayout.h"
#include "platform/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Sheets are small, so that text takes memory as it needs it, and quick to make for a scene's first frame. The
/// largest shapes go on larger sheets.
constexpr int kSheetSide = 512;
constexpr int kLargestSheetSide = 1024;
constexpr std::size_t kSheetsKept = 16;
constexpr std::size_t kMostSheets = 64;
constexpr int kGap = 1; ///< Pixels between two shapes.

constexpr float kStepsPerDoubling = 2;
constexpr float kOversampling = 1.2F; ///< Characters stand between pixels, where an exact size would blur.
constexpr float kLeastEmPixels = 11;
constexpr float kMostEmPixels = 362;
constexpr float kMostOutlineEms = 0.5F;
constexpr float kMostOutlinePixels = 32; ///< A wider one is made smaller and enlarged: it would fill a sheet by itself.

int emPixelsFor(float shown) {
    const float wanted = shown * kOversampling;
    const float held = wanted > kLeastEmPixels ? std::min(wanted, kMostEmPixels) : kLeastEmPixels;
    return static_cast<int>(std::exp2(std::ceil(std::log2(held) * kStepsPerDoubling) / kStepsPerDoubling));
}

Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void GlyphSheets::beginFrame() {
    if (sheets_.size() > kSheetsKept) {
        shapes_.clear();
        sheets_.clear();
    }
}

const GlyphShape& GlyphSheets::find(char32_t character, bool bold, float shownEmPixels, float outlineEms) {
    outlineEms = std::min(outlineEms, kMostOutlineEms);
    const int emPixels =
        emPixelsFor(outlineEms > 0 ? std::min(shownEmPixels, kMostOutlinePixels / outlineEms) : shownEmPixels);
    const float outline = outlineEms * static_cast<float>(emPixels);
    const int outlinePixels = outline > 0 ? std::max(roundToInt(outline), 1) : 0;
    const std::uint64_t key = std::uint64_t{character} << 32U | static_cast<std::uint64_t>(emPixels) << 16U |
                              static_cast<std::uint64_t>(outlinePixels) << 1U | (bold ? 1U : 0U);
    const auto [entry, isNew] = shapes_.try_emplace(key);
    if (isNew) {
        entry->second = pack(character, bold, emPixels, outlinePixels);
    }
    return entry->second;
}

GlyphShape GlyphSheets::pack(char32_t character, bool bold, int emPixels, int outlinePixels) {
    platform::Font& font = labelFont(bold);
    if (sheets_.size() == kMostSheets || !font.has(character)) {
        return {};
    }
    const platform::Glyph glyph = font.rasterize(character, emPixels, outlinePixels);
    const auto [width, height] = glyph.picture.size;
    if (glyph.picture.pixels.empty() || !makeRoom(glyph.picture.size)) {
        return {};
    }
    sheets_.back().texture().update(glyph.picture, penX_, penY_);
    const auto em = static_cast<float>(emPixels);
    const int side = sheetSide();
    const GlyphShape shape{
        .sheet = &sheets_.back(),
        .part = {toVec2(penX_, side - penY_ - height) / static_cast<float>(side),
                 toVec2(penX_ + width, side - penY_) / static_cast<float>(side)},
        .place = {toVec2(glyph.left, glyph.top - height) / em, toVec2(glyph.left + width, glyph.top) / em}};
    penX_ += width + kGap;
    rowHeight_ = std::max(rowHeight_, height + kGap);
    return shape;
}

int GlyphSheets::sheetSide() const {
    return sheets_.empty() ? 0 : sheets_.back().texture().size().width;
}

bool GlyphSheets::makeRoom(platform::PixelSize size) {
    if (size.width > kLargestSheetSide || size.height > kLargestSheetSide) {
        return false;
    }
    if (penX_ + size.width > sheetSide()) {
        penY_ += rowHeight_;
        penX_ = rowHeight_ = 0;
    }
    if (size.width > sheetSide() || penY_ + size.height > sheetSide()) {
        // A sheet holds a few of the largest shapes at least, or very large text would use up the sheets kept.
        const int side = std::max(size.width, size.height) <= kSheetSide / 2 ? kSheetSide : kLargestSheetSide;
        sheets_.emplace_back(display_.createBlankTexture({side, side}), false);
        penX_ = penY_ = rowHeight_ = 0;
    }
    return true;
}

} // namespace engine
