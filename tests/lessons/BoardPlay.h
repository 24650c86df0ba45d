#pragma once

#include "support/Playtest.h"

// How a child starts a board lesson, and what it sees of a scene board whose first label is "Line0" and whose scenes
// are under "Finishes".
namespace lessons {

/// Starts a lesson whose questions come in the order of the content.
template <class Lesson>
void startInOrder(Playtest& child) {
    child.find<Lesson>().ISNORANDOM = true;
    child.tap("start");
}

/// The words that the board writes, one for each step, with the scene that it shows at that moment.
inline std::vector<std::pair<std::string, std::string>> boardSteps(Playtest& child, int steps) {
    std::vector<std::pair<std::string, std::string>> seen;
    std::string last;
    for (int step = 0; step < steps; ++step) {
        std::string scene;
        child.until([&] {
            for (const Ref<Node>& each : child.node("Finishes").children()) {
                if (child.sees(each->path())) {
                    scene = each->name();
                }
            }
            const std::string text = child.textOf("Line0/Label");
            return !scene.empty() && !trimmed(text).empty() && trimmed(text) != last;
        });
        last = child.textOf("Line0/Label");
        last = trimmed(last);
        seen.emplace_back(last, scene);
    }
    return seen;
}

} // namespace lessons
