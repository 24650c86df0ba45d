#pragma once

#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Slice order. Each wave's picture is cut into six bands and shuffled, and the child slides them back into order.
/// Confetti and the picture's voice lead straight to the next.
class GameSlider final : public QuizGame {
public:
    GameSlider() : QuizGame({.roundPerWave = true, .needsAnswers = false}) {}
    static void describe(Schema& schema);

    List<Ref<Image>> ArrSlice;     ///< Each gets the whole picture, of which its slice shows one band.
    List<Ref<Node>> ArrTransSlice; ///< The slices, from the top of the finished picture.
    Template Confetti;
    Sound AudioChangeSlice;

private:
    void setUp() override;
    std::string ownObstacle() const override { return media().ImageQues ? "" : "it has no picture"; }
    Routine LoadWave() override;
    void setSlicesLoose(bool loose) const;

    void PlaySoundWhenChangeSlice() { playOnce(AudioChangeSlice); }
    void CheckDoneGameSlice();
    Routine WaitComplete();
    void CheckDoneAllWave() { nextRound(); }

    List<int> listIndexRd{0, 1, 2, 3, 4, 5};
};

} // namespace lessons
