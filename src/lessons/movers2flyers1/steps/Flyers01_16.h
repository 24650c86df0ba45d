#pragma once

#include "templates/steps/FrameWordLesson.h"

namespace lessons::flyers0116 {

/// A frame in the scene for each word, whose sentence is read as the word is written. The review gathers the
/// questions' pictures on the end page, one by one.
///
/// `contentEnds` holds each sentence, and after those each question's clip for the review.
class Flyers01_16 final : public FrameWordLesson {
public:
    Flyers01_16();

    static void describe(Schema& schema);

    float endTime = 8; ///< Seconds between two pictures of the review, when every word was found.

private:
    void readSentence(int question, bool /*wasFound*/) override { _soundManager->SoundContentEnd(question); }
    StepEnding ending(bool isAllRight) const override;
    void showEnd(int question) override;
};

} // namespace lessons::flyers0116
