#include "platform/Display.h"

#include <array>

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

} // namespace platform
