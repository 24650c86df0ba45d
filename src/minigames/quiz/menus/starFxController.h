#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Lights stars one after the other, and a beat after the last raises `GameEvent::PlaySoundGameOver`.
class starFxController final : public Component {
public:
    static void describe(Schema& schema);

    /// Puts the stars out and begins again.
    void Reset();
    /// Appears, and begins again with that many to light.
    void show(int stars);

    List<Ref<Node>> starFX;
    int ea = 0;        ///< The stars to light.
    int currentEa = 0; ///< The stars lit so far.
    float delay = 0;   ///< Seconds from one star to the next.
    float currentDelay = 0;
    bool isEnd = false;

private:
    void onFrame() override;
    void lightNextStar();
};

/// Plays the clip that suits the number of stars.
void playForStars(int stars, const Sound& one, const Sound& two, const Sound& otherwise);

} // namespace lessons
