#pragma once

#include "core/Prelude.h"

// The small moves that the play and ending scenes have in common.
namespace lessons::grade {

/// The label of a bubble, board or counter, which is on its child of that name.
Label& labelOf(Ref<Node> holder, std::string_view child = "txt");
/// Shrinks the node to nothing now, and grows it to its full size. Chain a delay with `after`.
Tween popIn(Ref<Node> node, float seconds);
/// Shows a speech bubble, growing, with that text.
Tween popBubble(Ref<Node> bubble, std::string text, float seconds);
/// Makes the button of every node pressable or not.
void activeItemClick(const List<Ref<Node>>& objects, bool on);

} // namespace lessons::grade
