#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A balloon, ball or target that stirs when it appears and bursts when it is hit. Its node carries an animator.
class Ball final : public Component {
public:
    /// The values of `type`. With any other it keeps still.
    enum Motion { Pulse, GrowIn, Sway };

    static void describe(Schema& schema);

    /// Makes it whole again and starts its motion, around the scale that it has now.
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
    /// Widens it a little from its own width and back, three times, so that a row of balloons keeps its gaps.
    void swayFromOwnWidth();

    engine::Tween sway_;
    float swayWidth_ = 1; ///< The width that the sway under way began from and comes back to.
};

/// Widens the node a little, three times over.
void sway(Ref<Node> node);

} // namespace lessons
