#pragma once

#include "core/widgets/shooting.h"

namespace lessons::starters0115 {

/// Kicks a ball at the tapped target, which catches fire as the ball arrives.
class PlayBall final : public Shooter {
public:
    PlayBall();
};

/// The picture of the target that was hit appears after a moment and bounces along a short path: from way point 0 for
/// a right shot, from way point 2 for a wrong one, and on to way point 1.
class TweenTarget final : public StatePictures {
public:
    static void describe(Schema& schema);

    void PlayGame(int choin, bool isCheck);
    void clear() override;
    void show(int choin, bool isCheck) override { PlayGame(choin, isCheck); }

    float timeDelay = 1.5F; ///< Scenes may set it; it has no effect.
    List<Ref<Node>> statics;
    List<Ref<Node>> targetLine;
    List<Vec3> vectorbegin; ///< The pictures' places when the scene starts.

private:
    enum WayPoint { kRightStart, kEnd, kWrongStart };

    void onStart() override;
    void bounce(Ref<Node> picture, bool isCheck);

    Tween pending_; ///< The picture that is yet to appear.
};

} // namespace lessons::starters0115
