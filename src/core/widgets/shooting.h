#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A shooter who fires at the target that the child tapped. The shooter and every target carry an animator.
class shootArrow final : public Component {
public:
    static void describe(Schema& schema);

    /// Names the shooter and the targets, which the other operations need.
    void begin(Ref<Node> obj, const List<Ref<Image>>& trantarget);
    /// Takes aim; a moment later `tran` catches fire, to the sound "gun".
    void PlayGame(Ref<Node> tran);
    void PlayYes();
    void PlayNo();
    /// Puts the targets' fires out.
    void HideShoot();

    int type = 0; ///< Any other value switches `begin` and `PlayGame` off.
    Ref<Node> GameShoot;
    List<Vec3> vectorBegin; ///< The targets' local positions at `begin`.

    // Scenes may set these; they have no effect.
    float timeDelay = 1.5F;
    float YY = 500;

private:
    List<Ref<Image>> _trantarget;
};

/// Shows the target picture of the current question, out of one for each.
class ControlTarget final : public Component {
public:
    static void describe(Schema& schema);

    void clear();
    void PlayGame(int choin);

    List<Ref<Node>> statics;
    float timeDelay = 1.5F; ///< Scenes may set it; it has no effect.

private:
    void onStart() override;
};

} // namespace lessons
