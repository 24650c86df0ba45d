#pragma once

#include "phonics/starters/PickLesson.h"

namespace lessons::phonics08 {

/// Each card shows a text of its own, such as the word without its first letter. The child taps the word's letter in a
/// row of three letter balls; the right ball flies into the card, which then shows and says the word.
class PhonicsStarters08 final : public PickLesson {
public:
    PhonicsStarters08();

private:
    /// Makes the 26 letter balls, which take taps from the start.
    void startBegin() override;
    void restoreActive() override;
    /// Also brings out the row of the word's letter and two others.
    void setPosGame() override;
    bool isChoice(const Node& item) const override;
    bool isRight(const Node& item) const override;
    void pickRight(Node& item) override;
    void arrive(Node& item) override;
    void showWord(Node& item) override;

    /// The present word's letter in lower case; empty, and logged, when the scene gives none.
    std::string letter() const;
};

} // namespace lessons::phonics08
