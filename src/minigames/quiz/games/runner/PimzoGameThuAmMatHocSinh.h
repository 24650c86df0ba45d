#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace lessons {

/// The speaking runner's mascot. It runs on the spot, stumbles over obstacles, breaks the eggs that it touches, and
/// reports all that through `GameEvent`.
class PimzoGameThuAmMatHocSinh final : public Component {
public:
    static void describe(Schema& schema);

    void jump();

    Ref<Skeleton> ani;

private:
    void onCreate() override;
    void onFixedStep() override;
    void onCollisionEnter(Node& other) override;
    void onTriggerEnter(Node& other) override;

    /// Plays a move once, goes back to running and then calls `then`, if there is one.
    void interruptRun(std::string_view move, std::function<void()> then = {});

    float spot_ = 0; ///< Its local x, from which no bump may shift it.
};

} // namespace lessons
