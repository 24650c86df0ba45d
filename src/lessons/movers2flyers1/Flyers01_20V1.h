#pragma once

#include "lessons/movers2flyers1/Flyers01_20.h"

namespace lessons::flyers01_20v1 {

/// The same board for sentences that miss two words: the sentence shows them as rows of dots, and they appear as the
/// child puts them in.
class Flyers01_20V1 final : public flyers01_20::Flyers01_20 {
public:
    Flyers01_20V1();

private:
    void showQuestion(int asked) override;
    void resetGame() override;
    void landSecondWord(const std::string& word) override;
    void chooseEnding(const Node& choice) override;
    Sound reading(int asked) const override { return clips().clipThree[asked]; }

    std::string wordFirst;
    std::string wordsecond;
    std::string wordYes;
    std::string wordResult; ///< `wordYes` with both words dotted out.
};

} // namespace lessons::flyers01_20v1
