#pragma once

#include "templates/steps/FrameWordLesson.h"

namespace lessons::flyers0111 {

/// A frame in the scene for each word. The sentence is read a moment after its word is written, and the review asks
/// each question again, with its answer under it.
///
/// `contentBegins` holds each sentence, and `contentEnds`, after as many unused clips, each question of the review.
class Flyers01_11 final : public FrameWordLesson {
public:
    Flyers01_11();

    static void describe(Schema& schema);

    Ref<Label> txtQuestion;
    Ref<Label> txtAnswer;
    List<std::string> Questions; ///< Each question of the review.
    List<std::string> Answers;   ///< And its answer.

private:
    void callSettings() override;
    void readSentence(int question, bool wasFound) override;
    void showEnd(int question) override;
};

} // namespace lessons::flyers0111
