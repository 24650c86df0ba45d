#pragma once

#include "templates/review/items.h"

namespace lessons::review {

/// The claw with which the child digs up one of three things named "Dig". In a game without one, it does nothing.
class Claw {
public:
    explicit Claw(ReviewGame& game) : game_(game) {}

    /// Shows the claw, with nothing in its grip.
    void lineTip() const;
    /// Turns the arm towards the slot on which the item lies.
    void aimAt(const Node& item) const;
    /// Holds the catch up, or drops it, and has it judged.
    void deliver(Node& item) const;
    /// No picture hangs on the tip any longer.
    void letGo() const;

private:
    ReviewGame& game_;
};

} // namespace lessons::review
