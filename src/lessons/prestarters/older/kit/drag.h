#pragma once

#include "core/Prelude.h"

namespace lessons::older {

/// An item that the child drags about: it follows the finger in world space and lets the pointer through to what lies
/// under it, so that a target there hears the drop before the drag ends. A lesson says when a drag may begin, and a
/// gesture whose beginning it refused is ignored to its end, whatever the lesson allows by then.
class HeldDrag : public Component {
public:
    Vec3 beginPosition; ///< Its world position as its last accepted drag began.

    /// In an accepted drag. A target that hears the drop of a refused one leaves it alone.
    bool isHeld() const { return held_; }

protected:
    virtual bool mayDrag() const = 0;
    /// Any press that starts a drag, accepted or not.
    virtual void onAnyBegin() {}
    /// An accepted drag, once the item lets the pointer through and its place is saved.
    virtual void onBegan() {}
    /// The end of an accepted drag, once the item catches the pointer again.
    virtual void onEnded() = 0;

private:
    void onDragBegin(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;
    void catchPointer(bool catches);

    bool held_ = false;
};

} // namespace lessons::older
