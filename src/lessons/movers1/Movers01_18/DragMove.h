#pragma once

#include "core/Prelude.h"

namespace lessons::movers01_18 {

/// Follows the pointer along x only while it is dragged, and plays "move" when it is let go.
class DragMove final : public Component {
public:
    static void describe(Schema& schema);

    /// Stops its animator, so that the drag alone moves it.
    void start();

    Vec3 screenPoint; ///< Where it stood on the screen when the drag began; z is its depth.
    Vec3 offset;      ///< From the point under the pointer to its position, when the drag began.

private:
    void onDragBegin(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

    Vec3 underPointer(const Pointer& pointer) const;
};

} // namespace lessons::movers01_18
