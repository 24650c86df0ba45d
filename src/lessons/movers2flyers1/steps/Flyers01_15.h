#pragma once

#include "templates/steps/GapSentenceLesson.h"

namespace lessons {

/// A picture and a sentence of two lines, with a gap in the first. Nothing is read until the word is in place, and
/// there is no music.
class Flyers01_15 final : public GapSentenceLesson {
public:
    Flyers01_15();

    static void describe(Schema& schema);

    Ref<Label> txtResetgame; ///< The second line, from `contentTwo`.

private:
    void startMusic() override {}
    std::string_view gapEnding(bool isRevealed) const override { return isRevealed ? "." : ""; }
    void askQuestion(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void showEnd(int question) override;
};

} // namespace lessons
