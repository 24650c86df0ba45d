#pragma once

#include "core/Prelude.h"
#include "engine/scene/Action.h"

namespace lessons {

/// A button in the camera's world: a press on its collider performs the actions that the scene bound to it.
class EventMouse2D final : public Component {
public:
    static void describe(Schema& schema);

    List<Action> PointerDown;

private:
    void onColliderDown(const Pointer& pointer) override;
};

} // namespace lessons
