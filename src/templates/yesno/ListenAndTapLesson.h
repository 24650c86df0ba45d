#pragma once

#include "templates/yesno/ArcadeYesNoLesson.h"

namespace lessons {

/// From one step of an answer's showing to the next.
struct AnswerTimeline {
    LessonWait toPicture = {}; ///< From the verdict until the question's picture takes its chosen state.
    LessonWait toFlight = {};
    LessonWait toSentence = {};
    LessonWait toChange = {}; ///< Until `changeScene`. It may count backwards.
};

/// The child hears a question and taps the picture or word that fits. That answer flies to its place, and the bubbles
/// give the full sentence. Whichever picture widgets the scene puts on the lesson's node play along.
class ListenAndTapLesson : public ArcadeYesNoLesson {
protected:
    ListenAndTapLesson(YesNoSettings settings, AnswerTimeline right, AnswerTimeline reveal)
        : ArcadeYesNoLesson(settings), right_(right), reveal_(reveal) {}

    /// For the two bubbles, as the question is asked.
    virtual List<std::string> promptTexts(int q) const = 0;
    /// Has both bubbles give the full answer.
    virtual void showSentence(int q);

    void showQuestion(int q) override;
    void closeQuestion() override;
    void playRightAnswer(int q) override { showAnswer(q, q, right_); }
    void revealAnswer(int q) override { showAnswer(q, slotOfAnswer(q), reveal_); }
    void showResults(const List<int>& ListEnds) override;

private:
    void showAnswer(int q, int slot, const AnswerTimeline& timeline);

    AnswerTimeline right_;
    AnswerTimeline reveal_;
};

} // namespace lessons
