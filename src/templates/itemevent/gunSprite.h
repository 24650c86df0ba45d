#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A gun that jumps under the target the child tapped and fires at it: the target bursts into flame, and the targets
/// change places before the next try. The gun and every target carry an animator.
class shoot final : public Component {
public:
    static void describe(Schema& schema);

    /// Keeps the gun and the targets, hides the gun and notes where each target stands.
    void begin(Ref<Node> obj, const List<Ref<Image>>& trantarget);
    void PlayGame(Ref<Node> tran);
    /// Puts the fires out and, unless `isNonePos`, sends each target to the place where another began.
    void HideShoot();

    float timeDelay = 1.5F; ///< Scenes may set it; it has no effect.
    int type = 0;           ///< Any other value switches `begin` and `PlayGame` off.
    Ref<Node> GameShoot;
    List<Ref<Image>> _trantarget;
    List<Vec3> vectorBegin; ///< The targets' first local positions.
    float YY = 500;         ///< The gun stands at twice the target's height less this.
    bool isNonePos = false;
};

} // namespace lessons
