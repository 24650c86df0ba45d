#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A shot that appears below one of several targets and sets it on fire.
class Shoot final : public Component {
public:
    static void describe(Schema& schema);

    void play(int stt);
    /// Sets every target up again, whole and in its own place.
    void changePos();
    /// Parks the targets out of sight.
    void posOut();

    List<Ref<Node>> targets; ///< Each carries a `Ball` and an animator with the states "none" and "Fire".
    Ref<Node> shoot;         ///< Carries an animator with the state "Fire".
    List<Vec3> poss;         ///< The targets' places, saved at the start.

private:
    void onStart() override;
};

} // namespace lessons
