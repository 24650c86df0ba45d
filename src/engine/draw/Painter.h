#pragma once

#include "engine/assets/Picture.h"
#include "engine/draw/DrawList.h"

#include <span>

namespace engine {

class GlyphSheets;
class PictureSheets;
class Surface;
struct PlacedGraphic;

platform::Rgba toRgba(Color color);

/// What a graphic draws with. Places are in its node's space. Parts of a picture run from 0 to 1, y up. The alpha of
/// the canvas groups is applied here; the graphic's own colour is for the graphic to pass.
class Painter {
public:
    static constexpr Box kWhole{{0, 0}, {1, 1}};

    struct Corner {
        Vec3 place;
        Vec2 part;
        Color color;
    };

    /// A line across a grid: where it lies, and which line of the picture it shows.
    struct Cut {
        float place;
        float part;
    };
    static constexpr std::size_t kMostCuts = 4;

    /// `toTarget` leads from screen pixels to the target's.
    Painter(platform::Display& display, PictureSheets& pictures, GlyphSheets& glyphs, DrawList& list,
            const Matrix& toTarget);

    /// Sets the space, the clip, the alpha and the blend for one graphic.
    void begin(const PlacedGraphic& placed, bool additive);
    /// From the present space to screen pixels.
    const Matrix& space() const { return toScreen_; }
    void setSpace(const Matrix& toScreen);
    /// False when nothing of the box would show.
    bool sees(Box box) const;

    void fill(Box box, Color color) { quad(nullptr, box, color); }
    /// Stretches `part` of a picture over `box`. A part whose minimum is beyond its maximum is mirrored.
    void picture(const Picture& picture, Box box, Color color, Box part = kWhole);
    void surface(Surface& surface, Box box, Color color, Box part = kWhole);
    /// `pen` is on the baseline. With `outline`, the shape grown by that much, to go beneath the plain one.
    void character(char32_t character, bool bold, Vec2 pen, float fontSize, Color color, float outline = 0);

    /// For the calls below: the picture, sharp enough to be shown whole at `size`. Null when it does not decode.
    const Sheet* sheetOf(const Picture& picture, Vec2 size);
    const Sheet* sheetOf(Surface& surface);

    // Without a sheet these draw the colours alone. Turned quads and grids get smooth edges.
    void quad(const Sheet* sheet, Box box, Color color, Box part = kWhole);
    /// Two to `kMostCuts` cuts each way, in rising order.
    void grid(const Sheet* sheet, std::span<const Cut> columns, std::span<const Cut> rows, Color color);
    /// Three indices make a triangle, of either winding.
    void triangles(const Sheet* sheet, std::span<const Corner> corners, std::span<const int> indices);

private:
    platform::Rgba inkOf(Color color) const;
    platform::Vertex vertex(Vec3 place, Vec2 part, platform::Rgba ink) const;
    bool isUpright() const;
    /// With `fadesAtRim`, the outermost cuts are clear.
    void addGrid(const Sheet* sheet, std::span<const Cut> columns, std::span<const Cut> rows, platform::Rgba ink,
                 bool fadesAtRim);

    platform::Display& display_;
    PictureSheets& pictures_;
    GlyphSheets& glyphs_;
    DrawList& list_;
    Matrix screenToTarget_;

    Matrix toScreen_;
    Matrix toTarget_;
    Vec2 pixelsPerUnit_; ///< As if seen from the front, so that a card needs no new sheets while it flips.
    Box clip_;
    platform::PixelRect clipPixels_;
    platform::Blend blend_ = platform::Blend::Normal;
    float alpha_ = 1;
};

} // namespace engine
