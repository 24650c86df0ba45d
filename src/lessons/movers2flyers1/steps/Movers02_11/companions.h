#pragma once

#include "templates/steps/stepFigures.h"

// What `Movers02_11` looks for on its own node.
namespace lessons::movers0211 {

/// The cat and its bubble pop in together, and the cat talks only when it is told to: after a held picture's
/// question is done.
class actionMove final : public TalkingCat {
public:
    actionMove();
};

class DelayScene final : public HeldPicture {};

} // namespace lessons::movers0211
