#pragma once

#include "templates/yesno/YesNoLesson.h"

namespace lessons {

/// A yes/no lesson whose scene may have balloons to burst and hearts to lose. With a `ControlHeart` a question stays
/// open until it is answered rightly, even behind the hearts' game-over panel.
class ArcadeYesNoLesson : public YesNoLesson {
public:
    void setZQKEvent() override;

protected:
    using YesNoLesson::YesNoLesson;

    /// With any `EffectChange`, enabled or not.
    bool sweeps() const override;
    /// Also breaks a heart.
    void markWrong() override;
    bool mayRetry() const override;
    void noneBack() override;

    /// Sets the balloons of a `BalloonFly` flying again, for a retry.
    virtual void releaseBalloons();
    virtual void OnBoom();
    void onGameOver();
};

} // namespace lessons
