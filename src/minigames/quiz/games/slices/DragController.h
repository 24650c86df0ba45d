#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A slice of `GameSlider`. It slides up and down with the finger, and takes the place of every slice that it
/// reaches. It belongs on an overlay, in a column layout; with a canvas of its own it is drawn on top while held.
class DragController final : public Component {
public:
    static void describe(Schema& schema);

    /// The scene calls this before the first press.
    void SetRectransform() { currentTransform = node(); }

private:
    void onPointerDown(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

    void setHeld(bool held) const;
    void changePlacesWith(Node& other);

    Ref<Node> currentTransform;
    Ref<Node> mainContent; ///< The column.
    Vec3 currentPossition; ///< Where it comes to rest when it is let go.
    int totalChild = 0;
};

} // namespace lessons
