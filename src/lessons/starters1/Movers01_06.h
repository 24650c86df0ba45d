#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons::movers01_06 {

/// A sentence board with a second question on it: three buttons each slide in a window, and a tap on the hair in one
/// shows its picture and makes its id the answer of both checks. The hair has a check button of its own, or checks
/// itself a second after the tap. The lesson writes no tile and never checks the sentence by itself.
class Movers01_06 final : public SentenceBoard {
public:
    Movers01_06();
    static void describe(Schema& schema);

    /// Shows that window of `ItemGame` alone, sliding in from the right.
    void showWindow(int stt);
    /// Judges the last hair tapped, against the question's answer.
    void autoCheckHair();

    bool IsAutoCheck = false; ///< A tapped hair checks itself. The sentence never does.

private:
    /// The entries of `ItemGame` that this lesson adds.
    enum OwnItem { kBlondWindow = kSentenceFrame + 1, kBrownWindow, kDarkWindow, kPictureCover };

    TapTable taps() override;
    List<std::string> tileWords() const override { return {}; }
    /// The last hair tapped, in this question as in the earlier ones.
    std::string expectedAnswer(int /*asked*/) const override { return _currentStr; }
    void showQuestion(int asked) override;
    void promptQuestion(int asked) override;
    void landSecondWord(const std::string& word) override { write(kSecondWord, word); }
    void showSentence(int asked) override;
    void showResults(const List<int>& ListEnds) override;

    void chooseHair(const Node& hair);
};

} // namespace lessons::movers01_06
