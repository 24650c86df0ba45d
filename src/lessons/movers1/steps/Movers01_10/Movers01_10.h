#pragma once

#include "templates/steps/PlacedWordLesson.h"

namespace lessons::movers0110 {

/// One figure asks about a thing in the picture and another answers. The child taps the thing, which flies to its
/// place, where a star lights up. The end shows only the replay button, and tells the host nothing.
///
/// `words` holds the questions, `wordsFulls` their answers and `Contents` the names of the things that answer them;
/// `btnWords` are the things that the reveal moves. `contentBegins` reads each question and `contentEnds` its answer.
class Movers01_10 final : public PlacedWordLesson {
public:
    Movers01_10();

    static void describe(Schema& schema);

    List<std::string> Contents;
    int authoredFailMax = FAILMAX; ///< The misses that give a question up.

private:
    std::string answerTo(int question) const override { return Contents[question]; }
    void callSettings() override;
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void showAnswer(int question, bool wasFound) override;
    StepEnding ending(bool isAllRight) const override;
};

} // namespace lessons::movers0110
