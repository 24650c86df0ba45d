#pragma once

#include "templates/steps/WordTapLesson.h"

namespace lessons::flyers0103 {

/// Two figures talk: the first reads the sentence with its gap, and once the child has tapped the word the second
/// reads it whole, while the label beside it changes and a window may show a picture. Nothing else is said. The buttons
/// are named in lower case. In the end the host is told.
class Flyers01_03 final : public WordTapLesson {
public:
    Flyers01_03();

    static void describe(Schema& schema);

    void stopSpeakMove() override;

    List<std::string> answersNone; ///< The label of each open question.
    List<std::string> answers;     ///< And once it is answered.
    Ref<Animator> me;              ///< Speaks with the sentence.
    Ref<Animator> be;              ///< Speaks with the answer.
    Ref<Label> txtLeft;            ///< The label beside the sentence.
    Ref<Node> popUpEndLeft;        ///< Pops up at each question of the review.

private:
    std::string answerTo(int question) const override { return lowerCase(words[question]); }
    void askQuestion(int question) override;
    void askAgain(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void showEnd(int question) override;
    StepEnding ending(bool isAllRight) const override;

    void showPicture(int question);
};

} // namespace lessons::flyers0103
