#pragma once

#include "phonics/starters/PickLesson.h"

namespace lessons::phonics07 {

/// Only the word's card comes out, in the middle, under the three pictures. The right picture says the word as it flies
/// into the card, which keeps the word written on it.
class PhonicsStarters07 final : public PickLesson {
public:
    PhonicsStarters07();

private:
    void pickRight(Node& item) override;
};

} // namespace lessons::phonics07
