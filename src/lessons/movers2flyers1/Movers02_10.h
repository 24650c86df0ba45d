#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons::movers02_10 {

/// A sentence board whose answer begins with a lead text from a second panel, which also brings the hidden boards of
/// tiles. The first word that lands gives the first panel the choices that go with it.
class Movers02_10 final : public SentenceBoard {
public:
    Movers02_10();

private:
    /// The entries of `ItemGame` that mean something else here, and those beyond the usual.
    enum OwnItem {
        kChosenText = kFirstWord,     ///< From the first panel; not part of the answer.
        kChoices = kLeftPart,         ///< The first panel's three choices: this entry and the next two.
        kLeadHolder = kSentenceFrame, ///< Its first child shows the lead text.
        kLeadText,
        kSecondPanel, ///< Its first three children show the question's three sentence parts.
        kCloseSecondArrow,
        kOpenSecondArrow,
    };

    TapTable taps() override;
    std::string secondRowWord(int tile) const override { return content().contents[tile]; }
    List<int> gapItems() const override { return {kLeadHolder, kSecondGap, kFirstGap, kHint}; }
    void showQuestion(int asked) override;
    void resetGame() override;
    void landFirstWord(const std::string& word) override;
    void landSecondWord(const std::string& word) override;
    std::string givenAnswer() const override;
    std::string expectedAnswer(int asked) const override;
    void showSentence(int asked) override;
    void readSentence(int asked) override;
    void showResults(const List<int>& ListEnds) override;

    /// Writes the first panel's choices: those of the question, or of the first word chosen.
    void updateContent(int index);
    void chooseLead(const Node& choice);
    void takeWord(Node& tile, int gap, void (Movers02_10::*land)(const std::string&));
};

} // namespace lessons::movers02_10
