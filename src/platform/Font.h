#pragma once

#include "platform/Bytes.h"
#include "platform/Picture.h"

#include <memory>

namespace platform {

/// In ems: multiply by the font size. All are positive.
struct FontMetrics {
    float ascent = 0;    ///< Room above the baseline, stacked accents included; too generous for a line height.
    float descent = 0;   ///< Room below the baseline.
    float capHeight = 0; ///< The height of "H", for centring a line by eye.
};

/// One character, white with its shape in the alpha and a clear pixel all round. A space has an empty picture.
struct Glyph {
    Picture picture;
    int left = 0; ///< Pixels from the pen rightwards to the picture's left edge.
    int top = 0;  ///< Pixels from the baseline up to the picture's top edge.
};

/// A typeface, used one character at a time so that no letters merge into ligatures: children must see "f" and "i".
/// Measures do not depend on the size, so text wraps alike in every window. They are cached; glyphs are not.
class Font {
public:
    virtual ~Font() = default;

    virtual FontMetrics metrics() = 0;
    virtual bool has(char32_t character) = 0;

    /// How far the pen moves on, in ems.
    virtual float advance(char32_t character) = 0;
    /// What to add to the advance of `left` when `right` follows it, in ems.
    virtual float kerning(char32_t left, char32_t right) = 0;

    /// With `outlinePixels`, the shape grown by that much, to be drawn beneath the plain glyph. `emPixels` is held to
    /// `kMaxGlyphPixels`.
    virtual Glyph rasterize(char32_t character, int emPixels, int outlinePixels = 0) = 0;
};

inline constexpr int kMaxGlyphPixels = 1024;

/// Opens a TrueType file. Throws `Error`.
std::unique_ptr<Font> openFont(Bytes file);

enum class FontWeight { Regular, Bold };

/// Andika, a typeface for beginning readers that also covers Vietnamese. Read once for the process. Throws `Error`.
std::shared_ptr<Font> standardFont(FontWeight weight);

/// Every character is half an em wide and has no picture.
std::unique_ptr<Font> silentFont();

} // namespace platform
