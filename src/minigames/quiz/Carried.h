#pragma once

#include "core/Prelude.h"
#include "engine/ui/Canvas.h"

namespace lessons {

/// Something in the camera's world that the finger carries by the point where it took hold.
class Carried : public Component {
protected:
    void takeHold(const Pointer& pointer) {
        const Vec3 offset = screenToWorld(pointer.position) - node().position();
        deltaX = offset.x;
        deltaY = offset.y;
    }

    /// Where the finger wants it now.
    Vec2 wantedPosition(const Pointer& pointer) {
        mousePosition = screenToWorld(pointer.position).xy();
        return mousePosition - Vec2{deltaX, deltaY};
    }

private:
    Vec2 mousePosition;
    float deltaX = 0;
    float deltaY = 0;
};

} // namespace lessons
