#pragma once

#include "engine/ui/Canvas.h"

#include "core/Prelude.h"

// Things that follow the finger through the camera's world and report nothing.
namespace lessons {

/// Is carried by its collider, by the point where it was grabbed.
class Drag final : public Component {
public:
    float dragPlane = 0; ///< The depth of the plane, facing the camera, in which it moves.
    Vec3 offset;         ///< From the grabbed point to its position.
    Ref<Camera> myMainCamera;

private:
    void onStart() override;
    void onColliderDown(const Pointer& pointer) override;
    void onColliderDrag(const Pointer& pointer) override;

    Vec3 onPlane(const Pointer& pointer) const;
};

/// Jumps under the finger while it is dragged, whether or not the lesson accepts answers.
class ZumblyDrag final : public Component {
private:
    void onDragMove(const Pointer& pointer) override;
};

} // namespace lessons
