#pragma once

#include "templates/steps/stepFigures.h"

// What `Starters02_07` and `Starters02_11` look for on their own node.
namespace lessons::starters0211 {

/// The little one at the window, and its twin on the end page.
class SpeakControl final : public SpeakingWindowFigure {};

/// Keeps the mark at one place, whatever was tapped.
class checkNoMove final : public Component {
public:
    static void describe(Schema& schema);

    /// Puts the mark at the place at once, and holds it there for a moment against a glide that is under way.
    void check(Ref<Node> mark);

    Ref<Node> Pos;
};

} // namespace lessons::starters0211
