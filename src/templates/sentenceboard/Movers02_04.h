#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons {

/// The plain sentence board. Once a first word has landed, an arrow offers the panel of choices for its gap.
class Movers02_04 final : public SentenceBoard {
public:
    Movers02_04();

    static std::string makeSpace(int missingWords) { return ShuffleArray::makeSpace(missingWords); }

private:
    TapTable taps() override;
    List<int> gapItems() const override { return {kFirstGap, kSecondGap, kHint}; }
    void showQuestion(int asked) override;
    void resetGame() override;
    void landFirstWord(const std::string& word) override;
    void showResults(const List<int>& ListEnds) override;

    void chooseFirstWord(const Node& choice);
};

} // namespace lessons
