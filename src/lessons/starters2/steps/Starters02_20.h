#pragma once

#include "templates/steps/GapSentenceLesson.h"

namespace lessons::starters0220 {

/// A picture of somebody, a boy or a girl drawn afresh at each question, and the question about them: "What is he
/// doing?" or "What is she doing?". The word that answers flies onto the answer line and the answer is read. The review
/// brings every picture back, and the host is always told.
///
/// `contentEnds` reads each answer to the first question, and then each review; `contentBegins` reads each answer to
/// the second question, and says a word that is tapped by mistake.
class Starters02_20 final : public GapSentenceLesson {
public:
    Starters02_20();

    static void describe(Schema& schema);

    bool isWindow = false; ///< The review shows one picture at a time; otherwise they gather, fading in.
    float delayEnd = 6;    ///< Seconds between two pictures of the review.

private:
    void startBegin() override;
    std::string askedSentence(int question) override;
    void askQuestion(int question) override;
    void noteMiss(int question) override;
    void revealAnswer(int question) override;
    void showAnswer(int question, bool wasFound) override;
    StepEnding ending(bool isAllRight) const override;
    void showEnd(int question) override;

    void readAnswer(int question);
};

} // namespace lessons::starters0220
