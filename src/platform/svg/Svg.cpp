/*
 * Draws SVG text into a picture of an exact pixel size through SDL_image. `rasterize` screens the
 * whole text first, then has `SvgRoot` find the opening tag and write the wanted size into it, and
 * hands the rewritten document to the library. `naturalSize` needs the opening tag alone and does
 * no screening. `SvgRoot` keeps views into the caller's bytes, so those must outlive it.
 */
#include "platform/svg/Svg.h"

#include "platform/Error.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace platform::svg {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
// That is 262144 bytes. A file of exactly this length still passes.
constexpr std::size_t kMaxSvgBytes = std::size_t{256} << 10;

/// The opening tag of an SVG document, which holds its size.
class SvgRoot {
public:
    // When "<svg" is missing, `start` is `npos` and the search for '>' from there gives `npos`
    // too, so one test covers a missing tag and an unclosed one. A zero byte ahead of the tag
    // marks a binary file that merely contains the text.
    explicit SvgRoot(std::string_view file) : file_(file) {
        const std::size_t start = file.find("<svg");
        end_ = file.find('>', start);
        if (end_ == std::string_view::npos || file.substr(0, start).find('\0') != std::string_view::npos) {
            throw Error("the file is not a PNG, JPEG or SVG picture");
        }
        // In a self-closing tag the end steps back over the slash, so that added attributes land
        // before "/>" and not between its two characters.
        end_ -= file[end_ - 1] == '/' ? 1 : 0;
        tag_ = file.substr(start, end_ - start);

        // A viewBox of "0 0 640 480" yields 640 and 480 as the fallback size. Numbers that are
        // missing come out as 0.
        std::array<double, 4> viewBox{};
        std::string_view numbers = attribute("viewBox");
        std::ranges::generate(viewBox, [&numbers] { return takeNumber(numbers); });
        const std::optional<double> width = length("width");
        const std::optional<double> height = length("height");
        // Width and height count only as a pair. With width='100' and height='50%' both are taken
        // from the viewBox, so that the two never mix sources.
        width_ = width && height ? *width : viewBox[2];
        height_ = width && height ? *height : viewBox[3];
    }

    PixelSize naturalSize() const { return sdl::checkedSize(width_, height_); }

    /// The document with attributes added that override its own and stretch the drawing over `size`.
    std::string stretchedTo(PixelSize size) const {
        std::string added = " preserveAspectRatio='none' width='" + std::to_string(size.width) + "' height='" +
                            std::to_string(size.height) + "'";
        // Without a viewBox the drawing has no coordinate box to stretch. A 40 by 20 drawing
        // therefore gets viewBox='0 0 40 20' before it is given its new width and height.
        if (attribute("viewBox").empty()) {
            const PixelSize natural = naturalSize();
            added += " viewBox='0 0 " + std::to_string(natural.width) + " " + std::to_string(natural.height) + "'";
        }
        return std::string(file_).insert(end_, added);
    }

private:
    // Takes the number off the front of `text`, along with the spaces and commas before it: "10,
    // 20" returns 10 and leaves ", 20". Where no number can be read the result is 0. The `min`
    // covers text that holds nothing but separators, or nothing at all.
    static double takeNumber(std::string_view& text) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n,"), text.size()));
        double number = 0;
        text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
        return number;
    }

    std::string_view attribute(std::string_view name) const {
        for (std::size_t at = tag_.find(name); at != std::string_view::npos; at = tag_.find(name, at + 1)) {
            const std::size_t quote = tag_.find_first_not_of(" =", at + name.size());
            // The name must follow a space, or "stroke-width" would pass for "width". The tag
            // begins with "<svg", so none of the names asked for can match at 0, and `at - 1`
            // stays in range.
            if (kSpaces.find(tag_[at - 1]) != std::string_view::npos && quote != std::string_view::npos &&
                (tag_[quote] == '"' || tag_[quote] == '\'')) {
                return tag_.substr(quote + 1, tag_.find(tag_[quote], quote + 1) - quote - 1);
            }
        }
        return {};
    }

    /// Nothing unless it is given in pixels.
    std::optional<double> length(std::string_view name) const {
        std::string_view text = attribute(name);
        const double number = takeNumber(text);
        // What is left after the number is its unit: "120" and "120px" give 120, while "50%",
        // "3cm" and "0" give nothing.
        return number > 0 && (text.empty() || text == "px") ? std::optional(number) : std::nullopt;
    }

    std::string_view file_;
    std::string_view tag_;
    std::size_t end_ = 0;
    double width_ = 0;
    double height_ = 0;
};

/// SDL's SVG reader trusts its input: a damaged style sheet, or a number that overflows, takes the process down.
void screenSvg(std::string_view file) {
    constexpr double kLargestNumber = 1e6;
    if (file.size() > kMaxSvgBytes) {
        throw Error("the picture is too large");
    }
    if (file.find("<style") != std::string_view::npos) {
        throw Error("the picture has a style sheet");
    }
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; };
    const char* const end = file.data() + file.size();
    for (const char* at = file.data(); at < end;) {
        const std::string_view rest(at, end);
        // Names after '#' or in an id are skipped, since they can look like numbers: the colour
        // #5e9000 would otherwise be read as 5e9000 and refused. The 5 is the length of ` id="`.
        if (rest.starts_with('#') || rest.starts_with(" id=\"") || rest.starts_with(" id='")) {
            at = std::find_if_not(at + (*at == '#' ? 1 : 5), end, isNamePart);
        } else if ((*at >= '0' && *at <= '9') || *at == '.') {
            // A minus sign is passed over as an ordinary character, so negative numbers are
            // measured by their magnitude.
            double number = 0;
            const auto [next, failure] = std::from_chars(at, end, number);
            if (number > kLargestNumber || failure == std::errc::result_out_of_range) {
                throw Error("a number in the picture is too large");
            }
            // A lone '.' is no number and leaves `next` at `at`. The `max` still moves on by one,
            // without which the loop would never end.
            at = std::max(next, at + 1);
        } else {
            ++at;
        }
    }
}

} // namespace

// Makes the same test as `SvgRoot`, except that the tag need not be closed.
bool isSvg(std::string_view file) {
    const std::size_t start = file.find("<svg");
    return start != std::string_view::npos && file.substr(0, start).find('\0') == std::string_view::npos;
}

PixelSize naturalSize(std::string_view file) {
    return SvgRoot(file).naturalSize();
}

Picture rasterize(std::string_view file, PixelSize size) {
    screenSvg(file);
    // Declared before the stream, the document is destroyed after it.
    const std::string document = SvgRoot(file).stretchedTo(sdl::checkedSize(size.width, size.height));
    const sdl::Owner<SDL_RWops, SDL_RWclose> stream(sdl::openStream(document));
    Picture picture = sdl::decoded(IMG_LoadSizedSVG_RW(stream.get(), size.width, size.height));
    // The size was written into the first "<svg" tag only, so the result is compared with what was
    // asked for before it is returned.
    if (picture.size != size) {
        throw Error("the picture has more than one size");
    }
    return picture;
}

} // namespace platform::svg
