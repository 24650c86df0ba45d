#pragma once

#include "project/Samples.h"

#include <string>

namespace bench {

struct Outcome {
    std::string figure;
    bool holds;
};

/// "12.3".
std::string fixed(double value, int decimals = 0);
/// "12.3 ms".
std::string milliseconds(double seconds, int decimals = 0);

// In a window, each in a process of its own. `lesson` is a content id.
Outcome startUp(const std::string& lesson);
/// The worst and the median over the launches, each against the bare program drawing its intro.
Outcome peakMemory(const std::vector<project::Sample>& launches);
Outcome spriteFrame();
Outcome stillScene(const std::string& lesson);
Outcome quizStart();
Outcome waitingScenes();

// Without a screen.
Outcome growthWithNodes();
Outcome longestFrame();
Outcome simulationSpeed();
Outcome bundleOpening();

Outcome freshCheck();

} // namespace bench
