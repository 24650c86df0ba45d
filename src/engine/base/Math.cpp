/*
 * Turns colour text into channel values and supplies the vector, angle and rounding helpers that
 * need more than inline arithmetic.
 */
#include "engine/base/Math.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000ff}, {"white", 0xffffffff},   {"red", 0xff0000ff},    {"green", 0x008000ff},
    {"blue", 0x0000ffff},  {"yellow", 0xffff00ff},  {"orange", 0xffa500ff}, {"purple", 0x800080ff},
    {"pink", 0xffc0cbff},  {"brown", 0x8b4513ff},   {"grey", 0x808080ff},   {"gray", 0x808080ff},
    {"cyan", 0x00ffffff},  {"magenta", 0xff00ffff}, {"lime", 0x00ff00ff},   {"navy", 0x000080ff},
    {"teal", 0x008080ff},  {"clear", 0x00000000},
};

Color fromRgba(std::uint32_t rgba) {
    // The highest byte is red and the lowest alpha: 0xffa500ff gives 1, about 0.647, 0 and 1.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xffU) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) {
        const std::string lowered = lowerCase(text);
        for (const auto& [name, rgba] : kNamedColors) {
            if (name == lowered) {
                return fromRgba(rgba);
            }
        }
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    // Short forms are widened step by step: "f80" becomes "ff8800", then "ff8800ff", which is
    // opaque.
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "ff";
    }
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fill 32 bits. Parsing stops at the first other character, so `ptr`
    // falls short of the end and the text is refused.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    return fromRgba(rgba);
}

float length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float distance(Vec3 a, Vec3 b) {
    return length(b - a);
}

Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > 0 ? v / size : v;
}

Vec3 moveTowards(Vec3 from, Vec3 target, float step) {
    // Within one step the target itself is returned, so repeated steps land on it exactly.
    return distance(from, target) <= step ? target : from + normalized(target - from) * step;
}

float angleBetween(float fromDegrees, float toDegrees) {
    // From 350 to 10 the difference is -340, whose remainder is 20.
    return std::remainder(toDegrees - fromDegrees, 360.0F);
}

int roundToInt(float value) {
    constexpr float kLimit = 2e9F;
    // Converting a float outside the range of int is undefined, hence the clamp. Clamping would
    // let NaN through, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

} // namespace engine
