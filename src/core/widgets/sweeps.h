#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Sweeps a decoration across the play panel whenever the question changes.
class Sweep : public Component {
public:
    static void describe(Schema& schema);

    void activeEffect();
    /// The decoration jumps to where it was authored, sounds, rests a moment and crosses. It stays at the far end.
    void effectScene();

    Ref<Node> effect;    ///< Its name, in lower case, selects the sweep's sound.
    Ref<Node> posEffect; ///< Where the sweep ends.

protected:
    explicit Sweep(float crossingSeconds) : crossingSeconds_(crossingSeconds) {}

private:
    void onStart() override;

    float crossingSeconds_;
    Vec3 _PosEffect; ///< Where the sweep begins.
};

/// The leisurely sweep, which lessons look for on their own node.
class EffectChange final : public Sweep {
public:
    EffectChange();
};

/// A quick sweep, which a scene binds to a button or an animation.
class EffectFast final : public Sweep {
public:
    EffectFast();
};

} // namespace lessons
