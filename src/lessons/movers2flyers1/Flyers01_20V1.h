#pragma once

#include "lessons/movers2flyers1/Flyers01_20.h"

namespace lessons::flyers01_20v1 {

/// The same board for sentences that miss two words: the sentence shows them as rows of dots, and the words that the
/// child puts in appear in their places, so that a wrong choice is seen as it was made.
class Flyers01_20V1 final : public flyers01_20::Flyers01_20 {
public:
    Flyers01_20V1();

private:
    void showQuestion(int asked) override;
    void resetGame() override;
    void landSecondWord(const std::string& word) override;
    void chooseEnding(const Node& choice) override;
    Sound reading(int asked) const override { return clips().clipThree[asked]; }
    /// The sentence with `first` and `second` where its two missing words stand.
    std::string sentenceWith(const std::string& first, const std::string& second) const;

    std::string wordFirst;
    std::string wordsecond;
    std::string wordYes;
    std::string wordResult; ///< `wordYes` with both words dotted out.
    std::string firstPut_;  ///< What stands in the first word's place: the word put in, or its dots.
};

} // namespace lessons::flyers01_20v1
