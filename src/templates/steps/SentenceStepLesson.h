#pragma once

#include "templates/steps/PlacedWordLesson.h"
#include "templates/steps/stepFigures.h"

namespace lessons {

/// A sentence in a popup, and objects in a picture: the child taps the one that the sentence is about, and it flies to
/// its place there. A little one at a window asks, smiles or is sad, and a twin of it speaks in the review.
///
/// `contentBegins` holds what is read as an answer lands and with its card, and `contentEnds` what every tap on a
/// question's objects says.
class SentenceStepLesson : public PlacedWordLesson {
public:
    static void describe(Schema& schema);

    void setPosClear() override;

    List<Ref<Label>> posTexts; ///< Each question's words, shown at its place once it is done.
    Ref<Label> txtPopupEnd;    ///< The sentence of the card that is reviewed.

protected:
    using PlacedWordLesson::PlacedWordLesson;

    /// The figure is looked for each time, and the lesson goes without it.
    Ref<SpeakingWindowFigure> figure() const { return get<SpeakingWindowFigure>(); }

    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void askAgain(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void tellCard(int question) override;

    /// What a tap on one of the question's objects says, right or wrong.
    virtual void echoTap(int question) { _soundManager->SoundContentEnd(question); }
    /// The mark goes onto the tapped object.
    virtual void markTapped(bool isRight);
    void showPlaceText(int question);
};

} // namespace lessons
