#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A surface to paint on. It passes the `Pointer` on (read it with `payload.as<Pointer>()`): a press on
/// `EVENTITEMSCHECK`, and a drag's start, steps and end on `EVENTITEMSSTEP`, `SOUNDEFFECT` and `BALLONSBOOM`.
class InteractiveItem final : public Component {
public:
    static inline RunVar<bool>
        onEnter; ///< The pointer is over one of them, and has not been released since it came or pressed.

private:
    void onPointerEnter(const Pointer& /*pointer*/) override { onEnter = true; }
    void onPointerExit(const Pointer& /*pointer*/) override { onEnter = false; }
    void onPointerUp(const Pointer& /*pointer*/) override { onEnter = false; }
    void onPointerDown(const Pointer& pointer) override;
    void onDragBegin(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;
};

} // namespace lessons
