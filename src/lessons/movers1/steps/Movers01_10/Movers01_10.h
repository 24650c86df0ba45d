#pragma once

#include "templates/steps/PlacedWordLesson.h"

namespace lessons::movers0110 {

/// One figure asks a question and the other answers it; the child taps the thing that the question is about, and it
/// flies to its place. The end shows its caption and the replay button at once, and tells the host nothing. The
/// companions on the lesson's node, both optional, are `controlQuestion` and `StarLight`.
///
/// `words` holds the questions, `wordsFulls` their answers and `Contents` the names of the things that answer them.
/// `contentBegins` reads each question and `contentEnds` each answer.
class Movers01_10 final : public PlacedWordLesson {
public:
    Movers01_10();

    static void describe(Schema& schema);

    List<std::string> Contents;

private:
    std::string answerTo(int question) const override { return Contents[question]; }
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override { _soundManager->SoundContentEnd(question); }
    void showAnswer(int question, bool wasFound) override;
    StepEnding ending(bool isAllRight) const override;
    /// On the `Replay` label of the replay button.
    void showCaption(const std::string& caption) override;
};

} // namespace lessons::movers0110
