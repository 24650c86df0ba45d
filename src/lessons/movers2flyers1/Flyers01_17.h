#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons::flyers01_17 {

/// A sentence with one missing word, which the child picks from a panel of three and has checked. There are no tiles
/// and no hearts; a question ends after `FAILMAX` wrong checks in a row, and its retry starts the count afresh.
class Flyers01_17 final : public SentenceBoard {
public:
    Flyers01_17();

private:
    /// The entries of `ItemGame` that mean something else here.
    enum OwnItem {
        kFrame = kHint, ///< Around the chosen word.
        kSentence = kFirstWord,
        kUnused = kSecondWord,
        kCloseArrow = kLeftPart,
        kOpenArrow = kMiddlePart,
        kChoices = kRightPart, ///< Its first three children are the choices.
        kInvitation = kClosePanelArrow,
        kChosenWord = kOpenPanelArrow,
    };

    TapTable taps() override;
    void showAllContent() override {}
    List<int> gapItems() const override { return {kInvitation, kFrame}; }
    void showQuestion(int asked) override;
    void resetGame() override;
    std::string givenAnswer() const override { return labelOf(itemGame(kChosenWord)).text(); }
    std::string expectedAnswer(int asked) const override { return content().contentAnswer[asked]; }
    void showSentence(int asked) override;
    void readSentence(int asked) override;
    void reject() override;
    void showResults(const List<int>& ListEnds) override;

    void choose(const Node& choice);

    int fail = 0; ///< Wrong checks in the whole run.
};

} // namespace lessons::flyers01_17
