#pragma once

#include "core/Prelude.h"

// The buttons of the step lessons that keep their answer and their replay flag to themselves. Each class serves all of
// those lessons, under each one's name for it: the state is the running `StepLesson`'s.
namespace lessons {

/// An answer button. A tap on the child's turn triggers "yes" if its node is named like the answer, and "no" otherwise.
class StepAnswerButton : public Component {
protected:
    virtual void onFound() {}

private:
    void onTap(const Pointer& pointer) override;
};

class StartersClick final : public StepAnswerButton {};

/// What the start and replay buttons are bound to.
class StartersEventClick final : public Component {
public:
    static void describe(Schema& schema);

    void startGame();
    void replayGame();
};

} // namespace lessons
