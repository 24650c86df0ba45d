#pragma once

#include "core/Prelude.h"
#include "engine/physics/Body.h"

namespace lessons {

/// The claw machine's lever. While it is held it leans towards the finger, and the carriage runs to that side.
class RotateGameGapThu final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Body> Rg; ///< The carriage's.
    Vec3 mousePosition;
    bool isRotate = false;

private:
    void onColliderDown(const Pointer& /*pointer*/) override { isRotate = true; }
    void onColliderUp(const Pointer& /*pointer*/) override { isRotate = false; }
    void onFrame() override;

    void followPointer();
};

/// One of the claw's two fingers. It reports whatever it touches.
class ClawGameGapThu final : public Component {
    void onTriggerEnter(Node& other) override;
};

} // namespace lessons
