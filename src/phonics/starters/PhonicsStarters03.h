#pragma once

#include "phonics/starters/PickLesson.h"

namespace lessons {

/// Three pictures arrive on their cards, and the child taps the one that is said. Its card lights up, says the word and
/// shows it for a while.
class PhonicsStarters03 final : public PickLesson {
private:
    void pickRight(Node& item) override;
    void showWord(Node& item) override;
};

} // namespace lessons
