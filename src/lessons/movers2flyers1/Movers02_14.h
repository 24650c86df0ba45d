#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons::movers02_14 {

/// A sentence board that asks each run one of two ways: the way decides the second row of tiles, the answers, the
/// sentences, the readings and the arrow of each picture. The input is open as soon as a question is set, and every
/// move of the boards opens it again; a first word that lands makes the boards trade places.
class Movers02_14 final : public SentenceBoard {
public:
    Movers02_14();

    /// Moves the boards as `moveBroad` does, and opens the input.
    void BroadGame(bool isMove);

private:
    TapTable taps() override;
    std::string secondRowWord(int tile) const override {
        return _randomChoin ? texts().clipOne[tile] : texts().clipTwo[tile];
    }
    void resetGame() override;
    void landFirstWord(const std::string& word) override;
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::movers02_14
