#pragma once

#include "core/Prelude.h"

namespace lessons {

/// An item that is lifted out of its holder by a drag, and lands in the last `DropZone` that it passed over.
class Draggable final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Node> Hold; ///< Where it lands. Without one it goes back to the holder that it came from.

private:
    void onDragBegin(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

    Ref<Node> origin_;
};

/// Claims a `Draggable` that is dragged over it.
class DropZone final : public Component {
public:
    Ref<Draggable> Drag; ///< The one that came last.

private:
    void onPointerEnter(const Pointer& pointer) override;
};

} // namespace lessons
