#pragma once

#include "core/Prelude.h"

namespace lessons::Event {

/// What the start, replay, intro and say-it-again buttons of a bus-driven lesson are bound to.
class EventClick final : public Component {
public:
    static void describe(Schema& schema);

    void startGame();
    void replayGame();
    void introGame();
    void soundRepeat();

    /// Set by the first replay and never cleared: from then on, lessons that read it skip their intro.
    static inline RunVar<bool> isReplay;
};

} // namespace lessons::Event
