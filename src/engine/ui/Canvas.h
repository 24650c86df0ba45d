#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The stage in screen pixels, origin at the bottom left. It is scaled to fit the window, keeping its shape.
inline constexpr Vec2 kScreenSize{1334, 750};
inline constexpr float kPixelsPerUnit = 100;

/// Looks along z at the world, without perspective. The first live one is the main camera.
class Camera final : public Component {
public:
    static void describe(Schema& schema);

    static Ref<Camera> main();
    /// The result lies in the camera's own plane.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;

    float halfHeight = kScreenSize.y / 2 / kPixelsPerUnit; ///< In units.
    Color background{0, 0, 0};
};

/// The top of a tree of images and labels. It sizes and scales its node to cover the stage.
class Canvas final : public Component {
public:
    static void describe(Schema& schema);

    /// Screen pixels to one of its own units.
    float scaleFactor() const { return kScreenSize.y / height; }
    /// Places its node for the present camera. The engine does so at creation and before every drawing.
    void fit();

    float height = 600; ///< In its own units; the width follows from the stage's shape.
    Ref<Camera> camera; ///< Without one it is an overlay, on which world positions are screen pixels.
    int order = 0;      ///< Higher is drawn later. Overlays come after all that the camera sees.

private:
    void onCreate() override;
};

/// Fades everything below it, and can let the pointer through.
class CanvasGroup final : public Component {
public:
    static void describe(Schema& schema);

    float alpha = 1;
    bool catchesPointer = true;
    bool interactable = true; ///< When false, buttons below it still catch the pointer but do not act.
};

/// Where a point of the node's world lies on the screen, and back: through the camera unless it is under an overlay.
Vec2 worldToScreen(const Node& node, Vec3 world);
Vec3 screenToWorld(const Node& node, Vec2 screen);

} // namespace engine
