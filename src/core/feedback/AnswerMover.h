#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Sends a right answer to its place in the scene, and announces it so that the lesson can say the word. Lessons reach
/// it through `plaPlayMove` of the feedback popup on the same node. Calls for different answers overlap freely.
class AnswerMover : public Component {
public:
    static void describe(Schema& schema);

    virtual void MoveToPos(int stt) = 0;

    int typeTween = 0;        ///< The style. One that the mover does not know moves nothing.
    List<Ref<Node>> beginPos; ///< The items that move, by answer index.
    List<Ref<Node>> endPos;   ///< Their places.

protected:
    /// Triggers "effectstar", with the answer's index in `ZQKEvent::CountSound`.
    static void announce(int index);
};

} // namespace lessons
