#pragma once

#include "support/Playtest.h"

#include <map>

// How a child plays a yes/no lesson whose first bubble asks, told apart by what it asks.
namespace lessons {

inline constexpr float kFrames = 0.06F;

/// Answers by question.
using Answers = std::map<std::string, std::string>;

struct Turn {
    std::string asked;
    std::string answer;
    float start = 0;
};

/// Waits until the first bubble asks a question whose answer is not that.
inline Turn nextTurn(Playtest& child, const Answers& answers, const std::string& previousAnswer = {}) {
    auto asked = answers.end();
    child.until([&] {
        asked = answers.find(trimmed(child.textOf("Bubble0")));
        return asked != answers.end() && asked->second != previousAnswer;
    });
    return {asked->first, asked->second, child.now()};
}

/// Taps as soon as the lesson allows, and returns when.
inline float tapAnswer(Playtest& child, const Turn& turn, bool rightly) {
    child.awaitTurn();
    if (rightly) {
        child.tap("Answers/" + turn.answer);
    } else {
        child.tapOtherThan("Answers/" + turn.answer);
    }
    return child.now();
}

/// Misses the first question, checks how long until the second try and finds it then. Returns that question.
inline Turn missOnceThenFind(Playtest& child, const Answers& answers, float secondsToRetry) {
    const Turn turn = nextTurn(child, answers);
    tapAnswer(child, turn, false);
    EXPECT_TRUE(child.heard("no"));
    EXPECT_NEAR(child.awaitTurn(), secondsToRetry, kFrames) << "a second try";
    tapAnswer(child, turn, true);
    return turn;
}

/// Replays from the end page, and expects the first question at once.
inline void expectAReplayToSkipTheIntro(Playtest& child, const Answers& answers) {
    child.tap("replay");
    child.until("scene ");
    nextTurn(child, answers);
    EXPECT_FALSE(child.sees("start")) << "a replay skips the intro";
}

/// What the end page's label of that line showed, in turn; a reading shows each text more than once.
inline std::vector<std::string> boardLines(Playtest& child, int line = 0) {
    std::vector<std::string> shown;
    const std::string label = concat("Canvas/End/Line", line, "/Label ");
    for (const auto& traced : child.lines()) {
        if (traced.kind != "text" || !traced.detail.starts_with(label) || traced.detail.size() == label.size()) {
            continue;
        }
        std::string text = trimmed(traced.detail.substr(label.size()));
        if (shown.empty() || shown.back() != text) {
            shown.push_back(std::move(text));
        }
    }
    return shown;
}

} // namespace lessons
