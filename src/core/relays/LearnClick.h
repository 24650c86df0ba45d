#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A command button, such as "start" or "replay": a tap sends its node's name, in lower case, on `EVENTGAME`. It pulses
/// three times when it first appears.
class LearnClick final : public Component {
public:
    static void describe(Schema& schema);

    /// Set by the first replay and never cleared: from then on, lessons that read it skip their intro.
    static inline RunVar<bool> isReplay;

    bool isLost = false; ///< When true the button stays after a tap; otherwise it hides.

private:
    void onStart() override;
    void onTap(const Pointer& pointer) override;
};

/// A face of a mute button: a tap sends its node's name, in lower case, on `EVENTSOUND`.
class LearnClickSound final : public Component {
    void onTap(const Pointer& pointer) override;
};

/// A sprite that is a command: a press on its collider sends its node's name, as it is, on `EVENTGAME`.
class ClickSpirte final : public Component {
    void onColliderDown(const Pointer& pointer) override;
};

} // namespace lessons
