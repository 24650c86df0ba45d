#pragma once

#include "core/Prelude.h"

namespace lessons {

/// An answer button that judges itself: a tap closes the input flag and triggers "yes" if its node is named like
/// `EventCheck::CurrentName`, and "no" otherwise.
class onClick final : public Component {
    void onTap(const Pointer& pointer) override;
};

/// An answer that is shot at. It judges itself as `onClick` does, but the verdict comes a second after the shot.
class TargetClick : public Component {
public:
    static void describe(Schema& schema);

    bool IsLock = false;     ///< Takes taps even while the input flag is closed.
    Ref<AudioChannel> audio; ///< The sound of the hit.
    bool isYesNo = false;    ///< Its animator acts out the verdict, with the state "Yes" or "sad".

protected:
    virtual void shoot() = 0;

private:
    void onTap(const Pointer& pointer) override;
    void giveVerdict(bool isRight);
};

/// The target of an arrow.
class ArrowClick final : public TargetClick {
    void shoot() override;
};

/// A balloon that bursts.
class BalloonClick final : public TargetClick {
    void shoot() override;
};

/// One of many small balloons. It bursts and reports itself on `BALLONSBOOM`; the lesson does the judging.
class BalloonClickChild final : public Component {
public:
    static void describe(Schema& schema);

    // Scenes may set these as they do for a `BalloonClick`; they have no effect.
    bool IsLock = false;
    bool isYesNo = false;

private:
    void onTap(const Pointer& pointer) override;
    void onPointerEnter(const Pointer& pointer) override;
};

} // namespace lessons
