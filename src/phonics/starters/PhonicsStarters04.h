#pragma once

#include "phonics/starters/SpellingLesson.h"

namespace lessons::phonics04 {

/// The spelling lesson: the word's letters are asked one by one, each among three balls, until the word is spelt. The
/// first star lights at the first word, however many there are.
class PhonicsStarters04 final : public SpellingLesson {
public:
    static void describe(Schema& schema);

    PhonicsStarters04();

    float scaleShow = PhonicsPace::kSmallCopyScale; ///< Of the picture's copy in its card.

private:
    float copyScale() const override { return scaleShow; }
};

/// The spelling lesson at a slower pace: the turn waits `TIMEPPLAY`, the card's speaker stays out of sight, and each
/// slot keeps the highlight that it has until its letter drops in.
class Starters02_18 final : public SpellingLesson {
public:
    Starters02_18();
};

} // namespace lessons::phonics04
