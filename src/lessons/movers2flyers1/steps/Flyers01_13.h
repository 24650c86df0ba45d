#pragma once

#include "templates/steps/GapSentenceLesson.h"

namespace lessons::flyers0113 {

/// A picture and a sentence with a gap, and a question that is read again every 6 s until the child taps a word. The
/// word flies in at once. The review gathers the pictures as it reads the sentences again.
///
/// `contentBegins` holds the questions.
class Flyers01_13 final : public GapSentenceLesson {
public:
    Flyers01_13();

    static void describe(Schema& schema);

    /// Reads the question, and again 6 s later, until it is stopped.
    void readSoundLoop();

private:
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void askAgain(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void showEnd(int question) override { bringBackSentence(question); }

    void stopAsking() { cancelPerform("readSoundLoop"); }
};

} // namespace lessons::flyers0113
