/*
 * Writes the sentence line around a spelling lesson: `beginWord` shows it with the gap, and
 * `readWord` says the word and fills it in. The spelling itself runs in `SpellingLesson`, with the
 * pace a derived lesson hands to the constructor.
 */
#include "lessons/starters2/spelling/LetterDropLesson.h"

namespace lessons {
namespace {

// The parts of `contentAnswer`.
constexpr int kLead = 0;
// The scene gives the tail before the gap, so the stored order is not the reading order.
constexpr int kTail = 1;
constexpr int kGap = 2;

} // namespace

LetterDropLesson::LetterDropLesson(float wordPeriod, bool logsScores, const SpellingPace& letters, bool lowersWord)
    : SpellingLesson({.beforeWordLoop = {},
                      .wordPeriod = wordPeriod,
                      .logsScores = logsScores,
                      .betweenTurns = {config::CHANGE},
                      .introShowsEndPage = false},
                     letters),
      lowersWord_(lowersWord) {}

void LetterDropLesson::describe(Schema& schema) {
    SpellingLesson::describe(schema);
    schema.required("txtShow", &LetterDropLesson::txtShow);
    schema.optional("LOOPSOUND", &LetterDropLesson::LOOPSOUND);
}

bool LetterDropLesson::hasSentence() const {
    // Index 2 is the highest one read, so two parts are refused and three are enough. On a refusal
    // the line keeps its text, and `readWord` still says the word.
    if (content().contentAnswer.count() <= kGap) {
        logError("the sentence needs three parts, and the scene gives ", content().contentAnswer.count());
        return false;
    }
    return true;
}

void LetterDropLesson::beginWord() {
    if (hasSentence()) {
        const List<std::string>& parts = content().contentAnswer;
        txtShow->setText(concat(parts[kLead], " ", parts[kGap], " ", parts[kTail]));
    }
}

void LetterDropLesson::readWord() {
    const int word = question();
    narrate(wordClip());
    clearMark();
    showCue(word, false);
    if (hasSentence()) {
        const List<std::string>& parts = content().contentAnswer;
        const std::string& spelt = content().contents[word];
        // From the parts "The", "Is red" and "___" and the word "Apple", the line goes from "The
        // ___ Is red" to "The apple is red.", or to "The Apple is red." when `lowersWord_` is off.
        txtShow->setText(
            concat(parts[kLead], " ", lowersWord_ ? lowerCase(spelt) : spelt, " ", lowerCase(parts[kTail]), "."));
    }
}

} // namespace lessons
