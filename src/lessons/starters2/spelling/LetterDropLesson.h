#pragma once

#include "phonics/starters/SpellingLesson.h"

namespace lessons {

/// A spelling lesson of the Starters books. A line above the card reads a sentence with a gap for the word, and the
/// word goes into it once it is spelt; the card keeps its label away. "intro" does nothing.
class LetterDropLesson : public SpellingLesson {
public:
    static void describe(Schema& schema);

    Ref<Label> txtShow;     ///< The sentence line.
    bool LOOPSOUND = false; ///< Scenes may set it; the word loop runs in any case.

protected:
    /// Every `wordPeriod` seconds the word is said, from the start; turns are `config::CHANGE` apart.
    LetterDropLesson(float wordPeriod, bool logsScores, const SpellingPace& letters, bool lowersWord);

    /// The first part of `contentAnswer`, its gap (the third) and its last part (the second).
    void beginWord() override;
    /// Says the word, and writes it between the first part and the last, which is put in lower case.
    void readWord() override;

private:
    /// Whether the scene gives the three parts of the sentence. Logs it when it does not.
    bool hasSentence() const;

    bool lowersWord_; ///< The word, too, is written in lower case.
};

} // namespace lessons
