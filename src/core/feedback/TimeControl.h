#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A clock that ticks down the lesson's time and shows a game-over panel when it is up. It tells nobody. The feedback
/// popup on the same node starts and pauses it.
class TimeControl final : public Component {
public:
    static void describe(Schema& schema);

    /// Winds the clock up without starting it. Every call slows its animation further, so call it once.
    void BeginCount();
    /// Starts or resumes. The second that is on display is counted again.
    void ContinueTime();
    void PauseTime();
    void CountDownComplete();

    /// "03:05", but "02: 59".
    static std::string formatClock(int number);
    /// The seconds of `formatClock`: "05", but " 59".
    static std::string formatString(int N);

    Ref<Label> txtClock;
    Ref<Node> timeline;         ///< The clock's picture. It may carry an animator with the state "clock".
    int totalTime = 180;        ///< Seconds.
    float speedClock = 0;       ///< The speed of the clock's animation, set by `BeginCount`.
    Ref<AudioChannel> audioMp3; ///< The tick.
    Ref<Node> gameOver;
    Ref<Animator> baby; ///< Plays "sad" when the time is up.

private:
    void onCreate() override;
    Routine countDownFrom(int seconds);

    Ref<Animator> _anim;
    int _currentTime = 0; ///< The seconds on display.
};

} // namespace lessons
