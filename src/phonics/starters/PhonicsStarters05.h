#pragma once

#include "phonics/starters/WrittenWordLesson.h"

namespace lessons::phonics05 {

/// The three written words of a turn leave the park point on balloons and drift about the panel until the child taps
/// the right one, which flies into its card.
class PhonicsStarters05 final : public WrittenWordLesson {
public:
    PhonicsStarters05();

    /// Sends the balloon to a random point, and from there to the next, until its tweens are cancelled.
    void Fly(Node& flyBalloon);

private:
    /// The cards to their slots, and the words off on their balloons.
    void setPosGame() override;
    /// Stops the balloons and parks the others; the card shows its cue and says the word as the right one flies.
    void pickRight(Node& item) override;
    /// At the limit the balloons stop where they are.
    void checkFail() override;

    /// Stops every balloon of the turn, and parks those other than the one kept.
    void stopBalloons(const Node* kept = nullptr);

    List<Ref<Node>> choinTwoTarget; ///< The turn's balloons: the word's, then its distractors'.
};

} // namespace lessons::phonics05
