#pragma once

#include "templates/steps/PlacedWordLesson.h"

namespace lessons::starters0105 {

/// The child reads a sentence and taps its word, which flies to its place and stays there. A picture shows who said
/// it, and shows it again in the review. An optional `ShowItem` on the lesson's node presents the things first.
///
/// `contentBegins` holds each sentence and `contentEnds` its word.
class Starters01_05 final : public PlacedWordLesson {
public:
    Starters01_05();

    static void describe(Schema& schema);

    bool noneBeginSound = false; ///< No sentence is said as a step begins.

private:
    void startBegin() override;
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void tellCard(int question) override;
};

} // namespace lessons::starters0105
