#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The stage in screen pixels, origin at the bottom left. It is scaled to fit the window, keeping its shape.
inline constexpr Vec2 kScreenSize{1334, 750};
inline constexpr float kPixelsPerUnit = 100;

/// Looks along z at the world, without perspective. The first live one is the main camera.
class Camera final : public Component {
public:
    static constexpr Color kDefaultBackground{0, 0, 0};

    static void describe(Schema& schema);

    static Ref<Camera> main();
    /// The result lies in the camera's own plane.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;

    float halfHeight = kScreenSize.y / 2 / kPixelsPerUnit; ///< In units.
    Color background = kDefaultBackground;

private:
    void onShow() override;
};

/// The top of a tree of images and labels. It sizes and scales its node to cover the stage. Below another canvas it
/// only changes the draw order.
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
    void onShow() override;
};

/// Fades everything below it, and can let the pointer through.
class CanvasGroup final : public Component {
public:
    static void describe(Schema& schema);

    float alpha = 1;
    bool catchesPointer = true;
    bool interactable = true; ///< When false, buttons below it still catch the pointer but do not act.
};

/// Clips what is below it to its rectangle, for the eye and for the pointer. The clip stays upright on the screen: a
/// turned mask clips to the box around it.
class Mask final : public Component {
public:
    static void describe(Schema& schema);
};

/// Where a point of the node's world lies on the screen, and back: through the camera unless it is under an overlay.
/// On the way back the point takes the node's own z.
Vec2 worldToScreen(const Node& node, Vec3 world);
Vec3 screenToWorld(const Node& node, Vec2 screen);

/// Through the main camera. Without one, it is as if a default camera stood at the origin.
Vec2 worldToScreen(Vec3 world);
Vec3 screenToWorld(Vec2 screen);

/// From the world to screen pixels: for a camera (an empty one is the default camera), and for a node's world.
Matrix viewThrough(Ref<Camera> camera);
Matrix viewOf(const Node& node);
/// Whether the node's world positions are screen pixels.
bool isOnOverlay(const Node& node);

} // namespace engine
