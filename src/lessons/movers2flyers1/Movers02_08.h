#pragma once

#include "templates/sentenceboard/SentenceBoard.h"

namespace lessons::movers02_08 {

/// A sentence board whose first gap is filled from the panel and whose second from the tiles. With `ischoin`, a choice
/// from the panel leaves three tiles of the first row in view: the right one and two others.
class Movers02_08 final : public SentenceBoard {
public:
    Movers02_08();
    static void describe(Schema& schema);

    bool ischoin = false;

private:
    TapTable taps() override;
    void showAllContent() override;
    List<int> gapItems() const override { return {kFirstGap, kSecondGap, kHint}; }
    void showQuestion(int asked) override;
    void resetGame() override;
    void landFirstWord(const std::string& word) override;
    void landSecondWord(const std::string& word) override;
    void showResults(const List<int>& ListEnds) override;

    void chooseFirstWord(const Node& choice);
    /// Puts the right tile and two others, in a random order, in the first three places of the first row.
    void showPosChoin();

    List<Vec3> posBegin;
    List<Ref<Node>> gameChoin; ///< The first row of tiles.
};

} // namespace lessons::movers02_08
