#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons {

/// A sentence board with a panel of choices for each gap, and a mark that shows as soon as a right word has landed.
/// Its arrows come in pairs of one name: the one whose id is "yes" closes a panel or sends the boards home.
class Movers02_05 final : public SentenceBoard {
public:
    Movers02_05();

private:
    /// The entries of `ItemGame` that mean something else here.
    enum OwnItem { kFirstMark = kClosePanelArrow, kCloseSecondArrow = kSentenceFrame, kSecondMark, kSecondPanel };

    TapTable taps() override;
    List<int> gapItems() const override { return {kFirstGap, kSecondGap, kHint}; }
    void showQuestion(int asked) override;
    void resetGame() override;
    void landFirstWord(const std::string& word) override;
    void landSecondWord(const std::string& word) override;
    void showResults(const List<int>& ListEnds) override;

    void chooseFirstWord(const Node& choice);
    void chooseSecondWord(const Node& choice);
};

} // namespace lessons
