#pragma once

#include "core/Prelude.h"

namespace lessons {

/// An answer that is dragged to its place while the lesson accepts answers. Dropped near enough, it vanishes and
/// reports itself on `EVENTITEMSSTEP`; anywhere else it snaps back.
class DragCreater final : public Component {
public:
    static void describe(Schema& schema);

    Vec3 oldPos; ///< The anchored position that it snaps back to. Its user sets it.
    Ref<Node> target;
    float Distance = 0;  ///< From the target, at the last drop.
    bool isDrag = false; ///< It has been dropped on the target. The next drop fails, and clears this.
    std::string id;
    bool isOpenDrag = false; ///< The target accepts it.
    float MAX = 180;         ///< How near is near enough: pixels, on an overlay.

private:
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;
};

} // namespace lessons
