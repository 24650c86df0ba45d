#pragma once

#include "core/Prelude.h"

namespace lessons {
class PreStarters01U08;
}

namespace lessons::review {

/// A question such as "Is it a cat?", answered with a yes or a no ball. Only the right ball rolls, and neither costs a
/// heart. After a yes the next question comes; after a no, the child finds the true answer among the pictures.
class YesNoStage {
public:
    explicit YesNoStage(PreStarters01U08& game) : game_(game) {}

    /// Notes which clip says each answer.
    void addAnswer() const;
    /// Despite its name, true shows the buttons.
    void hideYesNo(bool isview) const;

    /// Draws whether the answer will be yes.
    void beginQuestion();
    std::string drawQuestionText();
    /// Shows and labels the buttons, and takes the pictures away.
    void motipGame() const;

    void kick(Node& ball);
    bool hasBallRolled() const { return !_isDropBall; }
    /// Reads out the answer that has arrived. It is not judged.
    void receive(const Node& answer);

private:
    /// The sentence of that index, turned into a question in the words of the present one.
    std::string questionFrom(int index) const;
    void goOn();

    PreStarters01U08& game_;
    bool RDIsChoin = false;  ///< The question on show is the true one.
    bool _isDropBall = true; ///< The right ball has yet to be tapped.
    bool hasAnswer_ = false;
    std::string _contentYes; ///< The true question.
};

} // namespace lessons::review
