#pragma once

#include "core/Prelude.h"

namespace lessons::prestarters13 {

/// A truck that drives across the screen again and again, and stops where it was placed to take on a load.
class TruckMoveTo final : public Component {
public:
    static void describe(Schema& schema);

    /// Drives from the left edge to the right, and again, without end.
    void playMove();
    /// Stops the drive and puts the truck where it was placed.
    void Pause();
    /// Drives on from where the drive was stopped.
    void Resume();
    /// Shows that item's load, and stops.
    void ViewItem(int stt);

    Ref<Node> TruckMove;
    List<Ref<Node>> Items; ///< A load for each item, hidden until it is answered.
    Vec3 _PosBeginMove;    ///< Where the truck was placed, saved at the start.

private:
    void onStart() override;
};

} // namespace lessons::prestarters13
