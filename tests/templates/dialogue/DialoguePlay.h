#pragma once

#include "support/Playtest.h"

// How a child plays a dialogue lesson.
namespace lessons::dialogueplay {

/// The slack of a timing: a few frames.
constexpr float kFrames = 0.06F;

/// Taps the first whole balloon that carries the word, once it can be reached.
inline void pop(Playtest& child, const std::string& word) {
    child.awaitTurn();
    child.until([&] {
        for (const Ref<Node>& balloon : child.node("Sky").children()) {
            const bool isWhole = balloon->get<Animator>()->state() != "Boom";
            if (isWhole && balloon->child(0).get<Label>()->text() == word && child.canTap(*balloon)) {
                return child.tryTap(*balloon);
            }
        }
        return false;
    });
}

inline void popLine(Playtest& child, std::string_view line) {
    for (const std::string& word : split(line, ' ')) {
        pop(child, word);
    }
}

/// The text of the bubble that is on show.
inline std::string bubble(Playtest& child) {
    return child.textOf(child.sees("Bubbles/Left") ? "Bubbles/Left" : "Bubbles/Right");
}

/// The state of a puppet, or of any node's animator.
inline std::string stateOf(Playtest& child, std::string_view name) {
    return child.get<Animator>(name).state();
}

} // namespace lessons::dialogueplay
