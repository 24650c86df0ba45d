#pragma once

#include "core/events/EventCheck.h"
#include "support/Playtest.h"

// How a child plays a word-button lesson.
namespace lessons {

/// A few frames: a tap takes two, and each wait may end one late.
inline constexpr float kStepSlack = 0.07F;

/// Waits for the next question and for its buttons to be dealt, and returns the name of the right one.
inline std::string nextWord(Playtest& child) {
    constexpr float kDealSeconds = 2.6F;
    child.awaitTurn();
    child.wait(kDealSeconds);
    return EventCheck::CurrentName;
}

inline void missTwice(Playtest& child, const std::string& word) {
    child.tapOtherThan(word);
    child.awaitTurn();
    child.tapOtherThan(word);
}

/// Answers that many questions right, and returns their words.
inline List<std::string> findWords(Playtest& child, int count) {
    List<std::string> words;
    for (int i = 0; i < count; ++i) {
        words.push_back(nextWord(child));
        child.tap(words.back());
    }
    return words;
}

/// Answers that many questions right, each as soon as it opens, and returns their words.
inline List<std::string> answerAtOnce(Playtest& child, int count) {
    List<std::string> words;
    for (int i = 0; i < count; ++i) {
        child.awaitTurn();
        words.push_back(EventCheck::CurrentName);
        child.tap(words.back());
    }
    return words;
}

inline float untilSeen(Playtest& child, std::string_view name) {
    return child.until([&] { return child.sees(name); });
}

inline bool hasEnded(Playtest& child) {
    return child.node("End").isVisible();
}

inline void untilEnd(Playtest& child) {
    child.until([&] { return hasEnded(child); });
}

/// Waits for the end, which must be the one for a child who missed some answers: the replay button comes that long
/// after the end page, and the crying figure with it.
inline void expectTryAgain(Playtest& child, float replayAfter) {
    untilEnd(child);
    const float ended = child.now();
    EXPECT_EQ(child.textOf("replay"), "TryAgain");
    EXPECT_FALSE(child.sees("Crying"));
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, replayAfter, kStepSlack);
    EXPECT_TRUE(child.sees("Crying"));
}

} // namespace lessons
