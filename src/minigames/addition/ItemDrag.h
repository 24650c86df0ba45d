#pragma once

#include "core/Prelude.h"
#include "engine/ui/Canvas.h"

namespace lessons::com::zqk::mathG3::G3U01 {

/// A digit tile, whose picture is named after its digit. It lies unseen over its badge until it is dragged. Dropped in
/// a slot it stays there and a copy takes its place; let go anywhere else it flies home.
class ItemDrag final : public Component {
public:
    static void describe(Schema& schema);

    int num = 0;   ///< Its digit.
    Vec3 startPos; ///< Its home.
    int index = 0; ///< Its place among the tiles.

private:
    void onCreate() override;
    void onStart() override { startPos = node().localPosition(); }
    void onPointerDown(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

    void refillHome() const;
    void flyHome();

    Ref<Canvas> canvas;
    Tween flightHome_;
};

} // namespace lessons::com::zqk::mathG3::G3U01
