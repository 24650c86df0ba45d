#pragma once

#include "support/Playtest.h"

#include <map>

// How a child plays a yes/no lesson.
namespace lessons {

struct AskedQuestion {
    std::string answer;
    float start;
};

/// Waits until the first bubble asks one of these questions, by their answers, other than the one that was asked
/// before.
inline AskedQuestion nextQuestion(Playtest& child, const std::map<std::string, std::string>& answers,
                                  const std::string& previousAnswer = {}) {
    auto asked = answers.end();
    child.until([&] {
        asked = answers.find(trimmed(child.textOf("Bubble0")));
        return asked != answers.end() && asked->second != previousAnswer;
    });
    return {asked->second, child.now()};
}

/// Taps as soon as the lesson allows, and returns when.
inline float answer(Playtest& child, const AskedQuestion& question, bool rightly) {
    child.awaitTurn();
    if (rightly) {
        child.tap("Answers/" + question.answer);
    } else {
        child.tapOtherThan("Answers/" + question.answer);
    }
    return child.now();
}

inline float giveUp(Playtest& child, const AskedQuestion& question) {
    answer(child, question, false);
    return answer(child, question, false);
}

} // namespace lessons
