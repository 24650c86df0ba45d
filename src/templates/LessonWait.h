#pragma once

namespace lessons {

/// A wait: `{2}` is two seconds, `{.timeDelays = 0.5F}` is half of the `TIMEDELAY` that the scene sets, and
/// `{.timePlays = 1}` is its `TIMEPPLAY`.
struct LessonWait {
    float inSeconds(float timeDelay, float timePlay) const {
        return seconds + timeDelays * timeDelay + timePlays * timePlay;
    }

    float seconds = 0;
    float timeDelays = 0;
    float timePlays = 0;
};

} // namespace lessons
