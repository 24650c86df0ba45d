/*
 * Turns pictures, surfaces, characters, grids and loose triangles, given in a node's own units,
 * into coloured vertices in a `DrawList`. `begin` sets the matrices, opacity, blend and clip that
 * later calls draw with, so it comes before them for each graphic. Pictures, surfaces and
 * characters are first tested for being in view, then get their sheet, and go through `quad` to
 * `grid`. That adds the mesh as it is or, when turned edges would look jagged, with a fading rim.
 * Loose triangles skip the view test and the rim.
 */
#include "engine/draw/Painter.h"

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/PictureSheets.h"
#include "engine/draw/Surface.h"
#include "engine/text/GlyphSheets.h"

#include <array>

namespace engine {
namespace {

// As a share of the axis's length: an edge 1000 pixels long may drift 0.1 pixel and still count as
// upright.
constexpr float kUprightSlope = 1e-4F;
// The same limit as in `flatInverse`, so a plane too flat to be drawn is also one on which
// `toLocal` finds no point.
constexpr float kLeastSeenArea = 1e-9F;

// Rounds to the nearest step, so 0.5 gives 128. The comparison also sends a NaN to 0, before a
// cast that could not hold it.
std::uint8_t toByte(float share) {
    return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.0F) * 255 + 0.5F) : 0;
}

/// A grid's cuts with one more at each end, across which it fades out.
class RimmedCuts {
public:
    // Needs at least two cuts in rising order; those beyond `kMostCuts` are dropped. The fade is
    // centred on the old edge: with a rim of 1, cuts at 0 and 10 become -0.5, 0.5, 9.5 and 10.5.
    // The inset is at most half the neighbouring cell, so the two ends of a thin grid meet but
    // never cross.
    RimmedCuts(std::span<const Painter::Cut> cuts, float rim) : count_(std::min(cuts.size(), Painter::kMostCuts) + 2) {
        std::copy_n(cuts.begin(), count_ - 2, cuts_.begin() + 1);
        Painter::Cut& first = cuts_[1];
        Painter::Cut& last = cuts_[count_ - 2];
        const float inset = std::min({rim, cuts_[2].place - first.place, last.place - cuts_[count_ - 3].place}) / 2;
        first.place += inset;
        last.place -= inset;
        cuts_[0] = {first.place - rim, first.part};
        cuts_[count_ - 1] = {last.place + rim, last.part};
    }

    // Points into this object, so it must not outlive it.
    std::span<const Painter::Cut> cuts() const { return {cuts_.data(), count_}; }

private:
    std::array<Painter::Cut, Painter::kMostCuts + 2> cuts_{};
    std::size_t count_;
};

} // namespace

platform::Rgba toRgba(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Painter::Painter(platform::Display& display, PictureSheets& pictures, GlyphSheets& glyphs, DrawList& list,
                 const Matrix& toTarget)
    : display_(display), pictures_(pictures), glyphs_(glyphs), list_(list), screenToTarget_(toTarget) {}

void Painter::begin(const PlacedGraphic& placed, bool additive) {
    setSpace(placed.toScreen);
    alpha_ = placed.alpha;
    blend_ = additive ? platform::Blend::Additive : platform::Blend::Normal;
    if (placed.clip.min != clip_.min || placed.clip.max != clip_.max) {
        clip_ = placed.clip;
        clipPixels_ = pixelsOf(boundsOf(clip_, screenToTarget_));
    }
}

// Changes only the matrices; opacity, blend and clip stay as `begin` left them.
void Painter::setSpace(const Matrix& toScreen) {
    toScreen_ = toScreen;
    toTarget_ = screenToTarget_ * toScreen;
    pixelsPerUnit_ = {length(toTarget_.x), length(toTarget_.y)};
}

// Tests the upright box around the shape, so a turned one may pass although only an empty corner
// of that box meets the clip.
bool Painter::sees(Box box) const {
    return hasArea(box) && std::abs(flatArea(toScreen_)) > kLeastSeenArea &&
           hasArea(overlapOf(boundsOf(box, toScreen_), clip_));
}

void Painter::picture(const Picture& picture, Box box, Color color, Box part) {
    if (!sees(box)) {
        return;
    }
    // The size the entire picture would have at this scale: a box 50 wide that shows a quarter of
    // the width gives 200. A mirrored part has a negative size, hence `abs`.
    const Vec2 whole{box.size().x / std::abs(part.size().x), box.size().y / std::abs(part.size().y)};
    if (const Sheet* sheet = sheetOf(picture, whole)) {
        quad(sheet, box, color, part);
    }
}

void Painter::surface(Surface& surface, Box box, Color color, Box part) {
    if (const Sheet* sheet = sees(box) ? sheetOf(surface) : nullptr) {
        quad(sheet, box, color, part);
    }
}

void Painter::character(char32_t character, bool bold, Vec2 pen, float fontSize, Color color, float outline) {
    // A generous box, two font sizes to each side of the pen, since the glyph's real extent is
    // known only after the lookup that this avoids.
    if (!sees(boxAround(pen, Vec2{fontSize, fontSize} * 4))) {
        return;
    }
    const float emPixels = fontSize * std::max(pixelsPerUnit_.x, pixelsPerUnit_.y);
    // Glyph measures are in font sizes: an outline of 2 at size 20 is asked for as 0.1, and
    // `place` is scaled back up below.
    const GlyphShape& shape = glyphs_.find(character, bold, emPixels, outline / fontSize);
    if (shape.sheet != nullptr) {
        quad(shape.sheet, {pen + shape.place.min * fontSize, pen + shape.place.max * fontSize}, color, shape.part);
    }
}

const Sheet* Painter::sheetOf(const Picture& picture, Vec2 size) {
    return pictures_.find(picture, size * pixelsPerUnit_);
}

const Sheet* Painter::sheetOf(Surface& surface) {
    return surface.sheetOn(display_);
}

void Painter::quad(const Sheet* sheet, Box box, Color color, Box part) {
    const std::array<Cut, 2> columns{{{box.min.x, part.min.x}, {box.max.x, part.max.x}}};
    const std::array<Cut, 2> rows{{{box.min.y, part.min.y}, {box.max.y, part.max.y}}};
    grid(sheet, columns, rows, color);
}

void Painter::grid(const Sheet* sheet, std::span<const Cut> columns, std::span<const Cut> rows, Color color) {
    const platform::Rgba ink = inkOf(color);
    // Tested after rounding to a byte, so an opacity of 0.001 already draws nothing. Cuts that do
    // not rise from first to last have no area and are dropped by `sees`.
    if (ink.a == 0 || columns.size() < 2 || rows.size() < 2 ||
        !sees({{columns.front().place, rows.front().place}, {columns.back().place, rows.back().place}})) {
        return;
    }
    // Without a sheet the fill reaches its very edge, so a turned one gets the rim too.
    if (isUpright() || (sheet != nullptr && !sheet->hasInkAtEdge())) {
        addGrid(sheet, columns, rows, ink, false);
        return;
    }
    const float area = std::abs(flatArea(toTarget_));
    // One target pixel in the node's units, measured across the edges. Column edges run along y,
    // so their spacing is the area over y's length: at scale 2, turned by 45 degrees, this is 2 /
    // 4 = 0.5.
    const Vec2 onePixel = Vec2{length(toTarget_.y.xy()), length(toTarget_.x.xy())} / area;
    addGrid(sheet, RimmedCuts(columns, onePixel.x).cuts(), RimmedCuts(rows, onePixel.y).cuts(), ink, true);
}

void Painter::triangles(const Sheet* sheet, std::span<const Corner> corners, std::span<const int> indices) {
    if (indices.empty()) {
        return;
    }
    DrawList::Mesh mesh =
        list_.add(sheet, blend_, clipPixels_, static_cast<int>(corners.size()), static_cast<int>(indices.size()));
    for (const Corner& corner : corners) {
        *mesh.vertices++ = vertex(corner.place, corner.part, inkOf(corner.color));
    }
    // The caller counts corners from 0, but the mesh may follow others, hence the shift.
    for (const int index : indices) {
        *mesh.indices++ = mesh.firstVertex + index;
    }
}

platform::Rgba Painter::inkOf(Color color) const {
    return toRgba(color.withAlpha(color.a * alpha_));
}

// Parts count upwards from the bottom and texture rows downwards from the top, so `part.y` 0
// becomes 1.
platform::Vertex Painter::vertex(Vec3 place, Vec2 part, platform::Rgba ink) const {
    const Vec3 pixel = toTarget_.point(place);
    return {pixel.x, pixel.y, ink, std::clamp(part.x, 0.0F, 1.0F), std::clamp(1 - part.y, 0.0F, 1.0F)};
}

// Also true when mirrored or turned by 180 degrees, but not by 90, where each axis lies wholly
// along the other.
bool Painter::isUpright() const {
    return std::abs(toTarget_.x.y) <= kUprightSlope * pixelsPerUnit_.x &&
           std::abs(toTarget_.y.x) <= kUprightSlope * pixelsPerUnit_.y;
}

void Painter::addGrid(const Sheet* sheet, std::span<const Cut> columns, std::span<const Cut> rows, platform::Rgba ink,
                      bool fadesAtRim) {
    const int width = static_cast<int>(columns.size());
    const int height = static_cast<int>(rows.size());
    // Keeps the ink's colour, so that the rim fades in opacity alone and not towards black.
    const platform::Rgba clear{ink.r, ink.g, ink.b, 0};
    DrawList::Mesh mesh = list_.add(sheet, blend_, clipPixels_, width * height, 6 * (width - 1) * (height - 1), width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool isClear = fadesAtRim && (x == 0 || y == 0 || x == width - 1 || y == height - 1);
            *mesh.vertices++ =
                vertex({columns[x].place, rows[y].place}, {columns[x].part, rows[y].part}, isClear ? clear : ink);
            // Each corner with a left and a lower neighbour closes one cell. In a grid 3 wide, the
            // corner at x 1, y 1 is number 4 and gives 3, 4, 1 and 3, 1, 0.
            if (x > 0 && y > 0) {
                const int at = mesh.firstVertex + y * width + x;
                // Split from top left to bottom right: only then does drawing in software copy an upright cell as a
                // rectangle. Its triangles are far slower, and garble a texture as large as a backdrop.
                for (const int index : {at - 1, at, at - width, at - 1, at - width, at - width - 1}) {
                    *mesh.indices++ = index;
                }
            }
        }
    }
}

} // namespace engine
