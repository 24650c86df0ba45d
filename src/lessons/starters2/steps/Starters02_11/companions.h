#pragma once

#include "templates/steps/stepFigures.h"

// What `Starters02_07` and `Starters02_11` look for on their own node.
namespace lessons::starters0211 {

/// The little one at the window, and its twin on the end page.
class SpeakControl final : public SpeakingWindowFigure {};

} // namespace lessons::starters0211
