#pragma once

#include "core/feedback/TickingClock.h"

namespace lessons {

/// A clock that shows a game-over panel when the lesson's time is up. It tells nobody. The feedback popup on the same
/// node starts and pauses it.
class TimeControl final : public TickingClock {
public:
    static void describe(Schema& schema);

    /// Winds the clock up without starting it. Every call slows its animation further, so call it once.
    void BeginCount();

    Ref<Node> gameOver;
    Ref<Animator> baby; ///< Plays "sad" when the time is up.

private:
    void onCreate() override;
    void timeIsUp() override;
};

} // namespace lessons
