#pragma once

#include "phonics/starters/PickLesson.h"

namespace lessons::phonics10 {

/// Every card shows its word from the start. The cards and the pictures are laid out apart, each row in its own order,
/// and a tapped picture says its own word.
class PhonicsStarters10 final : public PickLesson {
public:
    PhonicsStarters10();

private:
    void restoreActive() override;
    void setPosGame() override;
};

} // namespace lessons::phonics10
