#pragma once

namespace lessons {

/// A wait: `{2}` is two seconds, `{.timeDelays = 0.5F}` is half of the `TIMEDELAY` that the scene sets.
struct LessonWait {
    float seconds = 0;
    float timeDelays = 0;
};

} // namespace lessons
