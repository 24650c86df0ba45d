#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons::starters02_23 {

/// A sentence board whose boards move only when the child taps an arrow. With `isAutoCheck`, the check follows the
/// first word; the sentence shown after a right answer has the answer in other words.
class Starters02_23 final : public SentenceBoard {
public:
    Starters02_23();

private:
    void showQuestion(int asked) override;
    void landFirstWord(const std::string& word) override;
    void landSecondWord(const std::string& word) override;
    void showSentence(int asked) override;
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::starters02_23
