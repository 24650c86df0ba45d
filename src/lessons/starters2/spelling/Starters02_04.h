#pragma once

#include "lessons/starters2/spelling/LetterDropLesson.h"

namespace lessons::starters0204 {

/// Builds each word letter by letter into a sentence. The third miss on a letter gives it up, leaving its slot empty,
/// and costs a point.
class Starters02_04 final : public LetterDropLesson {
public:
    Starters02_04();
};

} // namespace lessons::starters0204
