#pragma once

#include "phonics/starters/PickLesson.h"

namespace lessons::phonics01 {

/// Every card and every picture is on the panel at once, and each turn deals them all to one another's places. The
/// child taps the word's picture among all of them; it flies into its card, which keeps it and the word to the end.
class PhonicsStarters01 final : public PickLesson {
public:
    PhonicsStarters01();

private:
    /// Notes the places of the cards, as the slots, and those of the pictures.
    void beginSetup() override;
    /// Deals the cards and the pictures at once, with no park.
    void restoreActive() override;
    /// Nothing: the deal is the lay-out.
    void setPosGame() override {}
    void sayWord() override;
    void arrive(Node& item) override;
    void checkFail() override;
    void finishGame() override;

    /// Puts every card at the place of another.
    void changePos();
    /// Shows every picture at the place of another.
    void activeGameItem();
    /// Takes the copies and the words off the cards.
    void DestroyScene();
};

} // namespace lessons::phonics01
