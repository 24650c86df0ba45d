#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A balloon, ball or target that stirs when it appears and bursts when it is hit. Its node carries an animator.
class Ball final : public Component {
public:
    /// The values of `type`. With any other it keeps still.
    enum Motion { Pulse, GrowIn, Sway };

    static void describe(Schema& schema);

    /// Makes it whole again and starts its motion, around the scale that it has now; a balloon that has swayed first
    /// goes back to the width that its sway began from.
    void Reset();
    void StypeMove();
    /// Bursts it, and stops it where it is.
    void Boom();

    List<std::string> NameBalls; ///< Animator states: five idle looks, then the burst.
    int stt = 0;                 ///< Which idle look.
    Vec3 beginScale{1, 1, 1};    ///< Saved by `Reset`.
    int type = Pulse;

private:
    void onStart() override;
    /// Widens it a tenth from its own width, three times over, each from its own width, so that a row keeps its gaps.
    void swayFromOwnWidth();

    engine::Tween sway_;
    float swayWidth_ = 1; ///< The width that the last sway began from, and that `Reset` goes back to.
    bool swayed_ = false;
};

/// Widens the node a little, three times over.
void sway(Ref<Node> node);

} // namespace lessons
