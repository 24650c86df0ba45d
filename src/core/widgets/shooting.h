#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A shooter who fires at the target that the child tapped. The shooter and every target carry an animator. Shooters
/// differ only in how long they aim.
class Shooter : public Component {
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
    const List<Ref<Image>>& targets() const { return _trantarget; }

    int type = 0; ///< Any other value switches `begin` and `PlayGame` off.
    Ref<Node> GameShoot;
    List<Vec3> vectorBegin; ///< The targets' local positions at `begin`.

    // Scenes may set these; they have no effect.
    float timeDelay = 1.5F;
    float YY = 500;

protected:
    explicit Shooter(float aimSeconds) : aimSeconds_(aimSeconds) {}

private:
    List<Ref<Image>> _trantarget;
    float aimSeconds_;
};

/// Aims for three quarters of a second.
class shootArrow final : public Shooter {
public:
    shootArrow();
};

/// Pictures that tell which target was hit, and whether that was the right one: one at a time, by index.
class StatePictures : public Component {
public:
    virtual void show(int choin, bool isCheck) = 0;
    virtual void clear() = 0;
};

/// Shows the picture of the target that was hit, at once and where it stands.
class ControlTarget final : public StatePictures {
public:
    static void describe(Schema& schema);

    void clear() override;
    void PlayGame(int choin);
    void show(int choin, bool /*isCheck*/) override { PlayGame(choin); }

    List<Ref<Node>> statics;
    float timeDelay = 1.5F; ///< Scenes may set it; it has no effect.

private:
    void onStart() override;
};

} // namespace lessons
