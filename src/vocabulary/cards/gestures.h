#pragma once

#include "core/Prelude.h"

// What turns the child's gestures into the touch-card lesson's commands.
namespace lessons {

/// Lets a card follow the finger sideways. A sideways swipe throws it out and asks for a neighbour; a vertical one
/// throws it out, brings it back from the other side and asks for a repeat.
class mouseTouch final : public Component {
public:
    static void describe(Schema& schema);

    /// The commands name the card that is wanted, so a swipe to the right ends in `leftAction`.
    void leftAction();
    void rightAction();
    static void beginRepeat();

    float speed = 0.5F; ///< Seconds of a throw.
    Ease ProTween = Ease::Linear;
    Vec3 PosPlus{0, 750, 0};    ///< Where an upward throw ends.
    Vec3 PosUnPlus{0, -750, 0}; ///< Where a downward throw ends.
    float Length = 1500;        ///< How far a sideways throw goes.

private:
    void onCreate() override;
    void onHide() override { putBack(); }
    void onDragBegin(const Pointer& pointer) override { beginPosition = pointer.pressPosition; }
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

    Tween throwSideways(float by);
    void throwAndReturn(Vec3 outTo, Vec3 backFrom);
    void putBack() { node().setPosition(_Posbegin); }

    Vec3 beginPosition;
    Vec3 mouseDeltal;
    Vec3 _Posbegin;
    Vec3 _beginLocalPos;
};

/// A button that disappears when it is tapped, and sends its node's name as a command.
class ClickPlay final : public Component {
private:
    void onTap(const Pointer& pointer) override;
};

} // namespace lessons
