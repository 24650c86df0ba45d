/*
 * Opens TrueType fonts through SDL_ttf, from bytes in memory or from a file mapped out of the font
 * folder, and gives their measurements and glyph pictures. Each font is opened twice over the same
 * bytes: one handle stays at a fixed large size and answers in fractions of an em, while the other
 * takes a new size and outline with each glyph drawn. Advances and kernings are kept once
 * measured, pictures are not.
 */
#include "platform/Font.h"

#include "platform/Error.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

namespace platform {
namespace {

/// SDL measures in whole pixels; at this size that loses nothing.
constexpr int kMeasuringPixels = 2048;
// White even where clear: trimmed() copies alpha alone, so this is where the ink gets its colour.
constexpr Rgba kClearWhite{255, 255, 255, 0};

// Holds only for lengths taken from the measuring handle: 1024 pixels there are 0.5 em.
float toEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringPixels;
}

/// In pixels from the pen, y up.
struct Extent {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Extent extentOf(TTF_Font* font, char32_t character) {
    Extent extent;
    // The result is not looked at: the zeros of a new Extent stand when the character cannot be
    // measured.
    TTF_GlyphMetrics32(font, character, &extent.left, nullptr, nullptr, &extent.top, &extent.advance);
    return extent;
}

/// Cuts a glyph down to its ink and a clear pixel all round.
Glyph trimmed(const Glyph& glyph) {
    const Picture& source = glyph.picture;
    // The bounds start inside out, so that the first pixel with ink sets all four.
    int left = source.size.width;
    int top = source.size.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < source.size.height; ++y) {
        for (int x = 0; x < source.size.width; ++x) {
            if (source.at(x, y).a != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                // Rows come from the top down, so the latest one with ink is the lowest.
                bottom = y;
            }
        }
    }
    // Without ink, as for a space, the glyph is empty and has no clear border either.
    if (right < 0) {
        return {};
    }
    // Ink in columns 2 to 5 gives a width of 5 - 2 + 3 = 6: four of ink and one clear on either
    // side. The left edge then moves right by 2 - 1 = 1. The top counts upwards, so ink that
    // begins in row 3 lowers it by 3 - 1 = 2.
    Glyph result{Picture({right - left + 3, bottom - top + 3}, kClearWhite), glyph.left + left - 1,
                 glyph.top - top + 1};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            result.picture.at(x - left + 1, y - top + 1).a = source.at(x, y).a;
        }
    }
    return result;
}

/// A font's bytes, in memory or mapped from a file.
struct FontFile {
    // Untyped, so that it can hold a block of memory or a mapping, each with its own way of being
    // released.
    std::shared_ptr<const void> owner;
    std::string_view bytes;
};

/// An installed font is mapped rather than read, so that only the parts of it that are used take memory. Empty when
/// the file cannot be opened.
std::optional<FontFile> mapped(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status{};
    void* memory = MAP_FAILED;
    // An empty file is left out, since mmap refuses a length of zero; it ends as a file that
    // cannot be mapped.
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
        memory = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    // The mapping stays valid without the descriptor.
    close(descriptor);
    if (memory == MAP_FAILED) {
        return std::nullopt;
    }
    const auto length = static_cast<std::size_t>(status.st_size);
    return FontFile{
        std::shared_ptr<const void>(memory, [length](const void* at) { munmap(const_cast<void*>(at), length); }),
        {static_cast<const char*>(memory), length}};
}

class TrueTypeFont final : public Font {
public:
    explicit TrueTypeFont(FontFile file) : file_(std::move(file)), measuring_(open()), drawing_(open()) {}

    FontMetrics metrics() override {
        // SDL_ttf gives the descent as a negative number below the baseline; here it becomes a
        // positive length. The height of capitals is that of the top of an H.
        return {.ascent = toEms(TTF_FontAscent(measuring_.get())),
                .descent = toEms(-TTF_FontDescent(measuring_.get())),
                .capHeight = toEms(extentOf(measuring_.get(), U'H').top)};
    }

    bool has(char32_t character) override { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }

    float advance(char32_t character) override {
        // One lookup both finds and makes the entry; a new one is zero until it is measured just
        // below.
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) {
            entry->second = toEms(extentOf(measuring_.get(), character).advance);
        }
        return entry->second;
    }

    float kerning(char32_t left, char32_t right) override {
        // The left character fills the upper half of the key and the right one the lower, so that
        // AV and VA are kept apart: AV is 0x41 and 0x56, or 0x0000004100000056.
        const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32U | right);
        if (isNew) {
            entry->second = toEms(TTF_GetFontKerningSizeGlyphs32(measuring_.get(), left, right));
        }
        return entry->second;
    }

    Glyph rasterize(char32_t character, int emPixels, int outlinePixels) override {
        emPixels = std::clamp(emPixels, 1, kMaxGlyphPixels);
        // Limited by the size as already clamped, so an outline is one em at most.
        outlinePixels = std::clamp(outlinePixels, 0, emPixels);
        TTF_Font* font = drawing_.get();
        // The handle still has the outline of the last call, which must go before the plain glyph
        // is measured and drawn.
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, emPixels);

        // SDL's picture is a whole line high and starts at the pen, but grows to hold ink that sticks out.
        const Extent extent = extentOf(font, character);
        // Ink that starts 3 pixels left of the pen puts the picture's edge at -3. Ink that starts
        // to the right of it leaves the edge at 0, as the gap is part of the picture.
        const Glyph plain{render(character), std::min(extent.left, 0), std::max(extent.top, TTF_FontAscent(font))};
        if (outlinePixels == 0) {
            return trimmed(plain);
        }

        TTF_SetFontOutline(font, outlinePixels);
        Glyph grown{render(character), plain.left - outlinePixels, plain.top + outlinePixels};
        // Only where both pictures have pixels. If either could not be rendered, a side is zero or
        // less and the loops do nothing.
        const int width = std::min(plain.picture.size.width, grown.picture.size.width - outlinePixels);
        const int height = std::min(plain.picture.size.height, grown.picture.size.height - outlinePixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The stronger alpha wins, so that the plain glyph fills the inside and soft edges
                // that overlap are not added up.
                std::uint8_t& ring = grown.picture.at(x + outlinePixels, y + outlinePixels).a;
                ring = std::max(ring, plain.picture.at(x, y).a);
            }
        }
        return trimmed(grown);
    }

private:
    using Handle = sdl::Owner<TTF_Font, TTF_CloseFont>;

    Handle open() const {
        // Started once for the whole process; a failure is remembered too, and every later open
        // fails.
        static const bool started = TTF_Init() == 0;
        // The 1 hands the stream to SDL_ttf, which closes it along with the font.
        Handle font(started ? TTF_OpenFontRW(sdl::openStream(file_.bytes), 1, kMeasuringPixels) : nullptr);
        if (!font) {
            sdl::fail("cannot open the font");
        }
        // Hinting would fit shapes to whole pixels, and measurements would no longer scale evenly
        // to other sizes.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    // Draws with the size and outline that rasterize() has just set. A glyph that SDL cannot
    // render gives an empty picture.
    Picture render(char32_t character) {
        const sdl::Surface surface(TTF_RenderGlyph32_Blended(drawing_.get(), character, {255, 255, 255, 255}));
        return surface ? sdl::toPicture(*surface) : Picture();
    }

    // Must stay before the handles: open() reads it while they are made, and it is released after
    // they are closed.
    FontFile file_;
    Handle measuring_;
    Handle drawing_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

std::shared_ptr<Font> openInstalled(const std::string& name) {
    std::optional<FontFile> file = mapped(FONT_FOLDER "/" + name);
    if (!file) {
        throw Error("the font " + name + " is not in " FONT_FOLDER);
    }
    return std::make_shared<TrueTypeFont>(std::move(*file));
}

} // namespace

std::unique_ptr<Font> openFont(Bytes file) {
    // The bytes move to their final place before the view of them is taken; moving the pointer
    // afterwards does not move them.
    auto owner = std::make_shared<const Bytes>(std::move(file));
    const std::string_view bytes = *owner;
    return std::make_unique<TrueTypeFont>(FontFile{std::move(owner), bytes});
}

std::shared_ptr<Font> standardFont(FontWeight weight) {
    // The first call opens both weights, whichever is asked for. If one cannot be opened the call
    // throws, and the next call tries that one again. All callers share the same two fonts, with
    // their caches and drawing state.
    static const std::shared_ptr<Font> regular = openInstalled("Andika-Regular.ttf");
    static const std::shared_ptr<Font> bold = openInstalled("Andika-Bold.ttf");
    return weight == FontWeight::Bold ? bold : regular;
}

} // namespace platform
