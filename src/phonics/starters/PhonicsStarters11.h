#pragma once

#include "phonics/starters/PickLesson.h"

namespace lessons::phonics11 {

/// The cards and the pictures are laid out apart, each row in its own order. A tapped picture says its own word a
/// moment later, and the right one rests on its card until the word is written there.
class PhonicsStarters11 final : public PickLesson {
public:
    PhonicsStarters11();
};

} // namespace lessons::phonics11
