#pragma once

#include "templates/steps/PlacedWordLesson.h"

namespace lessons {

/// The child hears a sentence and taps its word, which flies to its place in the picture. The companions on the
/// lesson's node, all optional, ask through a window, change the picture and move a star.
///
/// `contentBegins` holds each sentence and `contentEnds` its word.
class PreStarters01_09 final : public PlacedWordLesson {
public:
    PreStarters01_09();

    static void describe(Schema& schema);

    bool isGamepre15 = false; ///< A revealed button stays in sight and pulses.
    float DelayEnd = 3;       ///< Seconds between two cards of the review.
    bool isRandom = false;    ///< Despite its name, keeps the authored order.
    bool isLoopSound = false; ///< The sentence is repeated while the lesson waits, and said at no other time.

private:
    bool isShuffled() const override { return !isRandom; }
    void setZQKEvent() override;
    void startBegin() override;
    void askQuestion(int question) override;
    void setPosClear() override;
    void soundRightAnswer() override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void showAnswer(int question, bool wasFound) override;
    StepEnding ending(bool isAllRight) const override;
    void tellCard(int question) override;

    void LoopSound();
    void soundRepeat();
    void sayOnce(int question);
};

} // namespace lessons
