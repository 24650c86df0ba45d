#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons {

/// How the arrow-choice boards of the first Starters book move and answer: a question for each first word, the answer
/// in the third list of texts, and a reading soon after a right check.
SentenceBoardSettings arrowChoiceBoard();

/// A sentence board on which whatever the child taps vanishes, and the boards trade places once the first word is in.
class Starters01_21 final : public SentenceBoard {
public:
    Starters01_21();

private:
    TapTable taps() override;
    Tap otherTap() override { return {.vanishes = true}; }
    void showQuestion(int asked) override;
    void inviteAnswer() override;
    void landFirstWord(const std::string& word) override;
    void showSentence(int asked) override;
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons
