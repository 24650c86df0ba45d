#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plays named states of keyframes on the nodes below it, in game time. An unknown state, or a call on a hidden node,
/// is harmless. Shown again, it begins at its first state. Disabled, it stands still.
class Animator final : public Component {
public:
    static void describe(Schema& schema);

    /// Does not restart the state that is playing already.
    void play(std::string_view state);
    /// Back to the authored pose and the first state.
    void reset();
    /// `reset`, then `play`.
    void restart(std::string_view state);
    void setTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    /// Takes over the other's states.
    void useStatesOf(const Animator& other);
    const std::string& state() const;

    float speed = 1;
};

} // namespace engine
