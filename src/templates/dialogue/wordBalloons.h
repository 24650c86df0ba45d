#pragma once

#include "core/Prelude.h"

// The balloons on which the words of a dialogue's line ride.
namespace lessons {

struct BalloonModels {
    Ref<Node> ball;  ///< Gives the picture, the size and the animator's states.
    Ref<Node> label; ///< Gives the lettering and its size.
};

/// Makes "Ball0", "Ball1"... under `sky`, green or red and each with a `BallClick`, and flies them from the world's
/// origin into a row.
List<Ref<Node>> launchWordBalloons(const List<std::string>& words, const BalloonModels& models, Ref<Node> sky);

/// Sends every balloon to another's place in the row.
void driftWordBalloons(const List<Ref<Node>>& balloons);
/// Draws the balloons that carry the asked word in front of the others, so that however they drift across one another
/// the child can always reach one.
void bringAskedToFront(const List<Ref<Node>>& balloons, std::string_view word);

} // namespace lessons
