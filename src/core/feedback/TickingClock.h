#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A clock that ticks down the lesson's time, aloud and in minutes and seconds, while its picture turns.
class TickingClock : public Component {
public:
    static void describe(Schema& schema);

    /// Starts or resumes. The second that is on display is counted again.
    virtual void ContinueTime();
    void PauseTime();
    void CountDownComplete();

    /// "03:05", but "02: 59".
    static std::string formatClock(int number);
    /// The seconds of `formatClock`: "05", but " 59".
    static std::string formatString(int N);

    Ref<Label> txtClock;
    Ref<Node> timeline;         ///< The clock's picture. It may carry an animator with the state "clock".
    int totalTime = 180;        ///< Seconds.
    float speedClock = 0;       ///< The speed of the clock's animation while it counts.
    Ref<AudioChannel> audioMp3; ///< The tick.

protected:
    void onCreate() override;
    virtual void timeIsUp() = 0;

    /// Takes `speedClock` from the animation's present speed.
    void slowAnimation();
    /// Sets the full time, without starting to count.
    void windUp();

private:
    Routine Countdown(int time);

    Ref<Animator> _anim;
    int _currentTime = 0; ///< The seconds on display.
};

} // namespace lessons
