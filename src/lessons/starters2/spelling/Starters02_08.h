#pragma once

#include "lessons/starters2/spelling/LetterDropLesson.h"

namespace lessons::starters0208 {

/// Builds each word letter by letter into a sentence, at a slower pace. No letter is given up, and the sentence writes
/// the word in lower case.
class Starters02_08 final : public LetterDropLesson {
public:
    Starters02_08();
};

} // namespace lessons::starters0208
