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

namespace {

/// The largest size of the shape in the room, with a side rounded to the nearest pixel where there is room for that;
/// the room itself for a shape that has no proportions.
PixelSize largestOfShape(PixelSize shape, PixelSize room) {
    if (shape.width <= 0 || shape.height <= 0) {
        return room;
    }
    const auto scaled = [](int length, int to, int from) {
        return static_cast<int>((std::int64_t{length} * to + from / 2) / from);
    };
    PixelSize size{room.width, scaled(room.width, shape.height, shape.width)};
    if (size.height > room.height) {
        size.height = room.height;
        size.width = std::min(scaled(room.height, shape.width, shape.height), room.width);
    }
    return size;
}

/// Where a side of `length` starts, from the area's start: in the middle of the room that the frame leaves, but never
/// past the area's ends, where the frame leaves too little room.
int offsetIn(int area, int frameBefore, int room, int length) {
    return std::clamp(frameBefore + (room - length) / 2, 0, std::max(area - length, 0));
}

} // namespace

PixelRect fitWindow(PixelSize shape, PixelRect usable, WindowFrame frame) {
    const int roomWidth = usable.width - frame.left - frame.right;
    const int roomHeight = usable.height - frame.top - frame.bottom;
    PixelSize size = largestOfShape(shape, {std::max(roomWidth, 0), std::max(roomHeight, 0)});
    const PixelSize least = largestOfShape(
        shape, {std::min(kLeastWindow.width, usable.width), std::min(kLeastWindow.height, usable.height)});
    if (size.width < least.width || size.height < least.height) {
        size = least;
    }
    size = {std::max(size.width, 1), std::max(size.height, 1)};
    return {usable.x + offsetIn(usable.width, frame.left, roomWidth, size.width),
            usable.y + offsetIn(usable.height, frame.top, roomHeight, size.height), size.width, size.height};
}

std::optional<PixelRect> WindowFitting::refit(WindowFrame frame, PixelRect inside, bool ownSize) {
    // A frame is news only to a window at a size of its own and of the size it was given. A maximized one is often
    // framed otherwise, and may be restored before its size and frame are; a window that the user resized is left.
    const bool hasGivenSize = inside.width == placed_.width && inside.height == placed_.height;
    if (frame == frame_ || !ownSize || !hasGivenSize) {
        return std::nullopt;
    }
    frame_ = frame;
    const bool isWhole = inside.x - frame.left >= usable_.x && inside.y - frame.top >= usable_.y &&
                         inside.x + inside.width + frame.right <= usable_.x + usable_.width &&
                         inside.y + inside.height + frame.bottom <= usable_.y + usable_.height;
    const PixelRect fitted = fitWindow(shape_, usable_, frame);
    if (isWhole || fitted == inside) {
        return std::nullopt;
    }
    placed_ = fitted;
    return fitted;
}

} // namespace platform
