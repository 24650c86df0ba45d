#pragma once

#include "templates/steps/PlacedWordLesson.h"

namespace lessons::starters0109 {

/// Two speakers take turns, by the item: one says a sentence with a gap, the child taps its word, and once the word is
/// in its place the speaker says the whole sentence. Nothing is reviewed: the end shows its caption and the replay
/// button at once. The companions on the lesson's node, both optional, are `ShowPopUp` and `ControlViewEffect`.
///
/// `contentBegins` holds each word and `contentEnds` each whole sentence.
class Starters01_09 final : public PlacedWordLesson {
public:
    Starters01_09();

    static void describe(Schema& schema);

    List<std::string> contents;     ///< Each sentence with its gap.
    List<std::string> contentFulls; ///< And whole.
    bool TickRandom = false;        ///< The items are shuffled; otherwise they keep their order.

private:
    bool isShuffled() const override { return TickRandom; }
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void revealAnswer(int question) override;
    void showAnswer(int question, bool wasFound) override;
    StepEnding ending(bool isAllRight) const override;

    /// The item's speaker says that.
    void say(int question, const std::string& text);
};

} // namespace lessons::starters0109
