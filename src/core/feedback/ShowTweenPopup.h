#pragma once

#include "core/feedback/AnswerMover.h"

namespace lessons {

/// Brings a right answer forward, pulses it there and then sends it to its place, where it vanishes. Its only style
/// is 0.
class ShowTweenPopup final : public AnswerMover {
public:
    void MoveToPos(int stt) override;

private:
    void showOff(int index);
};

} // namespace lessons
