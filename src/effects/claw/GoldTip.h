#pragma once

#include "effects/claw/Tip.h"

namespace lessons {

/// Something for the claw to catch. It hangs under the tip and slows it down on the way home, where it vanishes unless
/// it is handed to the lesson.
class GoldTip final : public Component {
public:
    static void describe(Schema& schema);

    /// Back to its first size.
    void Reset() { node().setLocalScale(oldscale); }

    bool isMoveFollow = false; ///< It hangs on the tip.
    float speed = 0;           ///< What it takes off the tip's speed.
    Ref<LineTip> lineTip;
    Ref<Tip> tip;
    Vec3 oldscale{1, 1, 1};

private:
    void onCreate() override;
    void onTriggerEnter(Node& other) override;
    void onFixedStep() override;
};

} // namespace lessons
