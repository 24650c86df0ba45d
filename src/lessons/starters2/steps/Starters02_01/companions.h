#pragma once

#include "templates/steps/stepFigures.h"

// What `Starters02_01` looks for on its own node.
namespace lessons::starters0201 {

/// The cat's bubble comes a second after the cat.
class actionMove final : public TalkingCat {
public:
    actionMove();
};

class DelayScene final : public HeldPicture {};

/// A clock face that shows the time of each question.
class controlClock final : public Component {
public:
    static void describe(Schema& schema);

    void PlayClock(int i);

    Ref<Animator> check;
    List<std::string> nameClock; ///< The animator's state for each question.
};

} // namespace lessons::starters0201
