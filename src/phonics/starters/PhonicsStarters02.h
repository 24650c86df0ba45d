#pragma once

#include "phonics/starters/WrittenWordLesson.h"

namespace lessons::phonics02 {

/// The child taps the written word. It flies into its card, which turns over to show the word's picture inside it.
class PhonicsStarters02 final : public WrittenWordLesson {
public:
    PhonicsStarters02();

private:
    /// Also shows every card's first face.
    void beginSetup() override;
    /// Also schedules the card's cue and the word, before the word is written.
    void pickRight(Node& item) override;
    /// Turns the card, and shows the copy as the card's second face comes.
    void landed(Node& copy) override;

    /// The card's cue, and the word said.
    void showCard();
};

} // namespace lessons::phonics02
