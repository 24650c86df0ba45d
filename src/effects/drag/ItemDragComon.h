#pragma once

#include "core/Prelude.h"
#include "engine/ui/Canvas.h"

namespace lessons {

/// What a dragged item sends. Read it with `payload.as<ObjDrag>()`.
struct ObjDrag {
    Pointer _pointerEventData;
    Ref<Node> _sceneObject; ///< The item.
};

/// What a drop target sends. The item is the pointer's `dragged`.
struct ObjDrop {
    Pointer _pointerEventData;
    Ref<Node> _sceneObject; ///< The target.
};

/// An item that moves with the finger and sends an `ObjDrag`: on `SOUNDEFFECT` at every step, and on `BALLONSBOOM` when
/// it is let go. The game puts it back or in its place.
class ItemDragComon final : public Component {
public:
    static void describe(Schema& schema);

    int id = 0;
    Vec3 posStart; ///< Its local position at the last press.

private:
    void onStart() override;
    void onPointerDown(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

    Ref<Canvas> canvas_;
    Ref<CanvasGroup> group_;
};

/// A target that sends an `ObjDrop` when an `ItemDragComon` is dropped on it: on `EVENTGAME` when their ids match, and
/// on `LOADVIDEO` when they do not. It ignores any other drop.
class ItemDropComon final : public Component {
public:
    static void describe(Schema& schema);

    int id = 0;

private:
    void onPointerDrop(const Pointer& pointer) override;
};

} // namespace lessons
