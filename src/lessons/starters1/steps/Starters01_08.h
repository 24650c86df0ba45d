#pragma once

#include "templates/steps/GapSentenceLesson.h"

namespace lessons::starters0108 {

/// The items come in pairs, asked in their order: a picture and a sentence with a gap, and the word flies into the
/// gap. After the second of a pair its win scene comes and both are read again. The end always slides the board away,
/// reviews each pair on its card and tells the host.
///
/// `contentBegins` holds each item's reading and `contentEnds` each whole sentence.
class Starters01_08 final : public GapSentenceLesson {
public:
    Starters01_08();

    static void describe(Schema& schema);

    /// Shows that pair's win scene and no other.
    void checkWinScene(int pair);
    void hideWin();

    List<std::string> contentWins; ///< Each whole sentence.
    List<Ref<Node>> WindScene;     ///< Each pair's win scene.

private:
    bool isShuffled() const override { return false; }
    void rewardAnswer(int question) override;
    void noteMiss(int /*question*/) override { sayWordOf(*clickGame); }
    void revealAnswer(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void leaveQuestion(int question) override;
    ButtonFlight flightOf(int question, bool wasFound) const override;
    StepEnding ending(bool isAllRight) const override;
    void slideBoardAway() override;
    void showEnd(int pair) override;
};

} // namespace lessons::starters0108
