#pragma once

#include "engine/animation/Animator.h"
#include "lessons/BoardPlay.h"
#include "support/Playtest.h"

// How a child plays the balloon-word samples: the balloons are under "Balloons", each named after its word in lower
// case, and the line of blanks is "Line".
namespace lessons::balloonwords {

constexpr float kFrames = 0.1F;

inline std::string balloon(std::string_view word) {
    return concat("Balloons/", lowerCase(word));
}

/// The line of the blanks theme for `n` missing words.
inline std::string blanks(std::size_t n) {
    std::string line;
    for (std::size_t i = 0; i < n; ++i) {
        line += " ___ ";
    }
    return line;
}

inline std::string lineOf(const Playtest& child) {
    return child.textOf("Line/Label");
}

/// How many balloons of that word have burst. Two balloons of a word share its name.
inline int burstOf(const Playtest& child, std::string_view word) {
    int burst = 0;
    for (const Ref<Node>& each : child.node("Balloons").children()) {
        burst += each->name() == lowerCase(word) && each->get<Animator>()->state() == "burst" ? 1 : 0;
    }
    return burst;
}

/// Waits for the balloons and pops one of that word. Returns the moment of the shot.
inline float pop(Playtest& child, std::string_view word) {
    child.awaitTurn();
    const int before = burstOf(child, word);
    child.tap(balloon(word));
    EXPECT_EQ(burstOf(child, word), before + 1) << "the shot at " << word << " was taken";
    return child.now();
}

/// Pops these words in turn, and returns the moment of the last shot.
inline float popAll(Playtest& child, const std::vector<std::string>& words) {
    float last = 0;
    for (const std::string& word : words) {
        last = pop(child, word);
    }
    return last;
}

/// The balloons that can be tapped now.
inline int balloonsInSight(const Playtest& child) {
    int shown = 0;
    for (const Ref<Node>& each : child.node("Balloons").children()) {
        shown += each->name() != "Ball" && child.canTap(each->path()) ? 1 : 0;
    }
    return shown;
}

inline std::string stateOf(const Playtest& child, std::string_view name) {
    return child.get<Animator>(name).state();
}

} // namespace lessons::balloonwords
