#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons::starters02_03 {

/// A sentence board that asks each run one of two ways: the first half of the sentences with the first readings, or
/// the second half with the second readings and the rows of tiles traded. The picture's arrow turns with the way.
/// There is no check button: the second word checks as it lands, and the boards then go home.
///
/// `ISNORANDOM` means the other way round here: set, the questions are shuffled.
class Starters02_03 final : public SentenceBoard {
public:
    Starters02_03();

    void setZQKEvent() override;
    /// Slides the boards home with true, and each to the other's place with false, showing no arrow.
    void moveBoard(bool isMove) { slideBoards(isMove); }

private:
    void drawOrder() override;
    void CheckOnEventGame(int code) override;
    TapTable taps() override;
    List<std::string> tileWords() const override;
    void showQuestion(int asked) override;
    void promptQuestion(int asked) override;
    void landFirstWord(const std::string& word) override;
    void landSecondWord(const std::string& word) override;
    void combackGame() override;
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::starters02_03
