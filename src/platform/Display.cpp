#include "platform/Display.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {
namespace {

/// Two triangles over an area, with the texture's corners at its own.
std::array<Vertex, 4> quadOver(PixelRect area, Rgba color) {
    const auto left = static_cast<float>(area.x);
    const auto top = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.width);
    const auto bottom = static_cast<float>(area.y + area.height);
    return {Vertex{left, top, color, 0, 0}, Vertex{right, top, color, 1, 0}, Vertex{right, bottom, color, 1, 1},
            Vertex{left, bottom, color, 0, 1}};
}

constexpr std::array kQuad{0, 1, 2, 0, 2, 3};

} // namespace

// What is drawn opaque over what was there replaces it, so the usual blend serves where a display has nothing better.
void Display::fill(PixelRect area, Rgba color) {
    color.a = 255;
    const std::array corners = quadOver(area, color);
    setClip(area);
    draw(nullptr, corners, kQuad);
    setClip(std::nullopt);
}

void Display::copy(const Texture& target) {
    const PixelSize whole = target.size();
    const std::array corners = quadOver({0, 0, whole.width, whole.height}, {255, 255, 255, 255});
    setClip(std::nullopt);
    draw(&target, corners, kQuad);
}

void Display::copyArea(const Texture& target, PixelRect area) {
    const PixelSize whole = target.size();
    const std::array corners = quadOver({0, 0, whole.width, whole.height}, {255, 255, 255, 255});
    setClip(area);
    draw(&target, corners, kQuad);
    setClip(std::nullopt);
}

PixelRect fitWindow(PixelSize shape, PixelRect usable, WindowFrame frame) {
    const int roomWidth = std::max(usable.width - frame.left - frame.right, 0);
    const int roomHeight = std::max(usable.height - frame.top - frame.bottom, 0);
    if (shape.width <= 0 || shape.height <= 0) {
        return {usable.x + frame.left, usable.y + frame.top, roomWidth, roomHeight};
    }
    const auto scaled = [](int length, int to, int from) {
        return static_cast<int>((std::int64_t{length} * to + from / 2) / from);
    };
    int width = roomWidth;
    int height = scaled(width, shape.height, shape.width);
    if (height > roomHeight) {
        height = roomHeight;
        width = std::min(scaled(height, shape.width, shape.height), roomWidth);
    }
    return {usable.x + frame.left + (roomWidth - width) / 2, usable.y + frame.top + (roomHeight - height) / 2, width,
            height};
}

} // namespace platform
