#pragma once

#include "templates/steps/PlacedWordLesson.h"

namespace lessons::prestarters0111 {

/// Somebody says a sentence, and the child taps its word, which flies to its place in the picture and may ride on into
/// a car. The companions on the lesson's node, all optional, are the one at the window (`controlPopup`), two who talk
/// (`ControlSpeak`) and the car (`MoveToCar`); without the first two, no sentence is said or shown.
///
/// `contentBegins` holds each sentence and `contentEnds` its word.
class PreStarters01_11 final : public PlacedWordLesson {
public:
    PreStarters01_11();

private:
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void tellCard(int question) override;

    /// The speakers smile or are sad, the word is said, and the mark goes to the tapped card.
    void feelAbout(int question, bool isRight);
    /// Says the sentence a moment after the speakers have begun.
    void promptLater(int question);
};

} // namespace lessons::prestarters0111
