#pragma once

#include "engine/base/Math.h"
#include "engine/draw/DrawList.h"

#include <deque>
#include <unordered_map>

namespace engine {

/// One character's shape on a sheet.
struct GlyphShape {
    const Sheet* sheet = nullptr; ///< Null for a character without ink.
    Box part;                     ///< Of the sheet, from 0 to 1, y up.
    Box place;                    ///< In ems from the pen on the baseline.
};

/// The characters that have been drawn, packed on a few sheets. Like pictures they come in steps of size.
class GlyphSheets {
public:
    explicit GlyphSheets(platform::Display& display) : display_(display) {}

    /// Starts afresh once too many sheets are filled.
    void beginFrame();
    /// With `outlineEms`, the shape grown by that much. The result lasts for the frame.
    const GlyphShape& find(char32_t character, bool bold, float shownEmPixels, float outlineEms);

private:
    GlyphShape pack(char32_t character, bool bold, int emPixels, int outlinePixels);
    /// Moves the pen to a free place of that size, if there is one.
    bool makeRoom(platform::PixelSize size);
    /// Of the sheet that is being filled; 0 when there is none.
    int sheetSide() const;

    platform::Display& display_;
    std::deque<Sheet> sheets_;
    std::unordered_map<std::uint64_t, GlyphShape> shapes_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

} // namespace engine
