#pragma once

#include "phonics/starters/PhonicsLesson.h"

namespace lessons {

/// The pace of what follows a pick.
struct PickPace {
    float flight = 1; ///< Of a right pick to its card.
    LessonWait pickToWord = {.timeDelays = 1};
    LessonWait wordToTurnEnd = {.timeDelays = 1};
    LessonWait pickToRetry = {.timeDelays = 1};
    LessonWait retryToInput = {.timeDelays = 1};
    LessonWait retryToTurnEnd = {.timeDelays = 0.5F}; ///< When the fail limit is reached.
};

/// A phonics lesson whose turn is one pick among the word and two distractors. The right pick flies into the word's
/// card, which then shows the word. A wrong one is marked and tried again, up to `FAILMAX` times.
class PickLesson : public PhonicsLesson {
public:
    /// Reopens the input, or ends the turn when the tries are used up.
    virtual void checkFail();

protected:
    explicit PickLesson(const PhonicsPace& turns = {}, const PickPace& picks = {})
        : PhonicsLesson(turns), picks_(picks) {}

    /// Each card flies to a card slot, with its picture on top of it.
    void setPosGame() override;
    void CheckOnItemGame(Node& item) override;

    /// Whether a tap on it is judged at all.
    virtual bool isChoice(const Node& item) const;
    virtual bool isRight(const Node& item) const;
    /// Sends the item to the card, scores, and schedules `arrive` and `showWord`.
    virtual void pickRight(Node& item);
    virtual void pickWrong(Node& item);
    /// Collects the picture and hides the item.
    virtual void arrive(Node& item);
    /// Writes the word and schedules the end of the turn.
    virtual void showWord(Node& item);

    /// The present word, then its two distractors.
    List<int> drawTurnWords() const;

private:
    void retry();

    PickPace picks_;
};

} // namespace lessons
