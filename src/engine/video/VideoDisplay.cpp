/*
 * Draws the current picture of a player's video into its node's rectangle, whole, stretched or
 * cropped. It holds no picture itself, but asks the playback for one at each drawing.
 */
#include "engine/video/VideoDisplay.h"

#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/video/Playback.h"

namespace engine {

ENGINE_COMPONENT(VideoDisplay, "VideoDisplay");

void VideoDisplay::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("player", &VideoDisplay::player);
    schema.optional("fit", &VideoDisplay::fit).choices("contain stretch cover");
}

void VideoDisplay::onCreate() {
    if (!player) {
        player = get<VideoPlayer>();
    }
}

void VideoDisplay::draw(Painter& painter) {
    const Box rect = node().rect();
    // Asking for the picture is what makes the playback decode it, so a display out of sight
    // doesn't ask.
    Surface* surface = player && player->playback_ && painter.sees(rect) ? player->playback_->picture() : nullptr;
    if (surface == nullptr || !hasArea(rect)) {
        return;
    }
    const platform::PixelSize pixels = surface->pixels().size;
    const Vec2 shape{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    if (fit == Fit::Cover) {
        // The largest part of the picture with the rectangle's shape: for 200 by 100 in a square,
        // 100 by 100, the middle half of its width.
        const Vec2 shown = sizeInside(rect.size(), shape);
        painter.surface(*surface, rect, color,
                        boxAround(Painter::kWhole.centre(), {shown.x / shape.x, shown.y / shape.y}));
    } else {
        painter.surface(*surface, fit == Fit::Stretch ? rect : boxAround(rect.centre(), sizeInside(shape, rect.size())),
                        color);
    }
}

} // namespace engine
