#pragma once

#include "effects/boards/card/CardBoard.h"

namespace lessons {

/// The board of "this" and "that". Its texts and clips come in two halves, each as long as the cards, and the child's
/// choice picks the half. The `WordControl` of its node puts the cat near or far to match.
class SceneEndsMovers01_03 final : public CardBoard {
public:
    static void describe(Schema& schema);

    /// Called once, by the lesson. `checkThisDone` goes by step: 3 picks the first half, and all else the second.
    void PlayEnd(const List<int>& ListEnds, const List<std::string>& contens, const List<std::string>& contentAnswer,
                 const List<int>& checkThisDone);

    List<Ref<Node>> popups; ///< The bubbles of the two labels.

private:
    void setCaption() override { txtReplay->setText(captionOfSurplus()); }
    void showStep(int step, int item) override;

    List<int> _checkThisDone;
};

} // namespace lessons
