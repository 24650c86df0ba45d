/*
 * Shows the front camera's picture, mirrored and cropped to the node's rectangle.
 * `startFrontCamera` opens a feed into `filming_`, `onFrame` moves the newest picture from it into
 * a surface, and `draw` paints that surface. Until the first picture arrives, or without a camera,
 * nothing is painted and `standIn` is shown.
 */
#include "engine/capture/CameraView.h"

#include "engine/World.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Surface.h"
#include "platform/Services.h"

#include <algorithm>

namespace engine {

struct CameraView::Filming {
    std::unique_ptr<platform::CameraFeed> feed;
    Surface newest;
};

ENGINE_COMPONENT(CameraView, "CameraView");

CameraView::CameraView() = default;
CameraView::~CameraView() = default;

void CameraView::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("standIn", &CameraView::standIn);
}

void CameraView::startFrontCamera(Vec2 size) {
    // Lets go of an earlier camera before one is opened, and leaves nothing filming if no camera
    // faces the user.
    stop();
    platform::Cameras& cameras = *World::current().services().cameras;
    const std::vector<platform::CameraDevice> devices = cameras.devices();
    const auto front = std::find_if(devices.rbegin(), devices.rend(), [](const auto& each) { return each.facesUser; });
    if (front != devices.rend()) {
        filming_ =
            std::make_unique<Filming>(cameras.open(front->name, {static_cast<int>(size.x), static_cast<int>(size.y)}));
    }
}

void CameraView::stop() {
    filming_.reset();
}

void CameraView::onFrame() {
    if (std::optional<platform::Picture> picture = filming_ ? filming_->feed->take() : std::nullopt) {
        filming_->newest.edit() = std::move(*picture);
    }
    if (standIn) {
        standIn->setShown(!filming_ || filming_->newest.pixels().pixels.empty());
    }
}

void CameraView::draw(Painter& painter) {
    const Box rect = node().rect();
    if (!filming_ || filming_->newest.pixels().pixels.empty() || !hasArea(rect)) {
        return;
    }
    const auto [width, height] = filming_->newest.pixels().size;
    const Vec2 whole{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 seen = sizeInside(rect.size(), whole);
    // The negative width turns the sampled box round, which mirrors the picture. With `seen` 480
    // by 480 of a 640 by 480 picture, the box is -0.75 wide and 1 high.
    painter.surface(filming_->newest, rect, color,
                    boxAround(Painter::kWhole.centre(), {-seen.x / whole.x, seen.y / whole.y}));
}

} // namespace engine
