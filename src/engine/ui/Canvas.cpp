/*
 * Turns world positions into screen pixels and back, and keeps top canvases covering the stage.
 * Cameras and canvases join a shared `Stage` when shown; it refits the canvases in `layOut`, and
 * `Camera::main` reads its camera list. The free functions pick a matrix through `viewOf` or
 * `viewThrough`, and `unproject` runs the same matrix backwards.
 */
#include "engine/ui/Canvas.h"

#include "engine/System.h"
#include "engine/draw/Geometry.h"
#include "engine/scene/LiveSet.h"

namespace engine {
namespace {

constexpr float kLeastHeight = 0.001F;

/// Keeps the canvases in front of their cameras.
class Stage final : public System {
public:
    // Refits before drawing, so a moved, turned or zoomed camera takes its canvas along.
    void layOut() override {
        for (const Ref<Canvas>& canvas : canvases.members()) {
            canvas->fit();
        }
    }

    LiveSet<Camera> cameras;
    LiveSet<Canvas> canvases;
};

// Climbs to the root without stopping at the first hit, so the outermost canvas wins and nested
// ones have no say in the view.
Ref<Canvas> topCanvasOver(const Node& node) {
    Ref<Canvas> top = node.get<Canvas>();
    for (Ref<Node> above = node.parent(); above; above = above->parent()) {
        if (const Ref<Canvas> canvas = above->get<Canvas>()) {
            top = canvas;
        }
    }
    return top;
}

// The default half height of 3.75 gives 750 / 2 / 3.75 = 100. The floor keeps a zero or negative
// half height from dividing by zero or flipping the view.
float pixelsPerUnit(const Camera& camera) {
    return kScreenSize.y / 2 / std::max(camera.halfHeight, kLeastHeight);
}

// The camera's position must come off first, so that turn and scale act about the camera. With a
// default camera at (1, 0), the point (2, 0) becomes (1, 0) and lands at (767, 375).
Matrix viewOfCamera(const Camera& camera) {
    const Matrix centred{.origin = -camera.node().position()};
    return flatPose(kScreenSize / 2, -camera.node().rotation().z, pixelsPerUnit(camera)) * centred;
}

Vec3 unproject(const Matrix& view, Vec2 screen, float z) {
    const Vec2 flat = flatInverse(view, screen).value_or(Vec2{});
    return {flat.x, flat.y, z};
}

} // namespace

ENGINE_COMPONENT(Camera, "Camera");
ENGINE_COMPONENT(Canvas, "Canvas");
ENGINE_COMPONENT(CanvasGroup, "CanvasGroup");
ENGINE_COMPONENT(Mask, "Mask");

void Camera::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("halfHeight", &Camera::halfHeight);
    schema.optional("background", &Camera::background);
}

Ref<Camera> Camera::main() {
    const auto& cameras = systemOf<Stage>().cameras.members();
    return cameras.empty() ? Ref<Camera>() : cameras.front();
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    return unproject(viewOfCamera(*this), screen, node().position().z);
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    return viewOfCamera(*this).point(world).xy();
}

void Camera::onShow() {
    systemOf<Stage>().cameras.add(*this);
}

void Canvas::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("height", &Canvas::height);
    schema.optional("camera", &Canvas::camera);
    schema.optional("order", &Canvas::order);
}

void Canvas::fit() {
    Node& own = node();
    const Ref<Node> parent = own.parent();
    // Only the outermost canvas is fitted; scaling a nested one too would apply the factor twice.
    if (parent && parent->findAbove<Canvas>()) {
        return;
    }
    // The limit is written back, as `scaleFactor` divides by this field.
    height = std::max(height, kLeastHeight);
    const Vec2 centre = camera ? camera->node().position().xy() : kScreenSize / 2;
    // With height 600 the factor is 1.25; through a default camera that makes 1.25 / 100 = 0.0125
    // units.
    const float scale = camera ? scaleFactor() / pixelsPerUnit(*camera) : scaleFactor();
    const float parentScale = parent ? parent->worldScale().y : 1;

    own.setSize(kScreenSize / scaleFactor());
    own.setPivot({0.5F, 0.5F});
    // Dividing by the parent's scale cancels it, unless it is zero.
    own.setLocalScale(parentScale != 0 ? scale / parentScale : scale);
    own.setPosition({centre.x, centre.y, camera ? own.position().z : 0});
    if (camera) {
        own.setRotation({0, 0, camera->node().rotation().z});
    }
}

void Canvas::onCreate() {
    fit();
}

void Canvas::onShow() {
    systemOf<Stage>().canvases.add(*this);
}

void CanvasGroup::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("alpha", &CanvasGroup::alpha);
    schema.optional("catchesPointer", &CanvasGroup::catchesPointer);
    schema.optional("interactable", &CanvasGroup::interactable);
}

void Mask::describe(Schema& schema) {
    schema.rank(Rank::Engine);
}

Vec2 worldToScreen(const Node& node, Vec3 world) {
    return viewOf(node).point(world).xy();
}

Vec3 screenToWorld(const Node& node, Vec2 screen) {
    return unproject(viewOf(node), screen, node.position().z);
}

Vec2 worldToScreen(Vec3 world) {
    return viewThrough(Camera::main()).point(world).xy();
}

Vec3 screenToWorld(Vec2 screen) {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->screenToWorld(screen) : unproject(viewThrough({}), screen, 0);
}

Matrix viewThrough(Ref<Camera> camera) {
    return camera ? viewOfCamera(*camera) : flatPose(kScreenSize / 2, 0, kPixelsPerUnit);
}

Matrix viewOf(const Node& node) {
    // A canvas with its own camera overrides the main one; a node under no canvas uses the main
    // one.
    const Ref<Canvas> canvas = topCanvasOver(node);
    if (canvas && !canvas->camera) {
        return {};
    }
    return viewThrough(canvas ? canvas->camera : Camera::main());
}

bool isOnOverlay(const Node& node) {
    const Ref<Canvas> canvas = topCanvasOver(node);
    return canvas && !canvas->camera;
}

} // namespace engine
