#pragma once

#include "engine/animation/Animated.h"

namespace engine {

/// A way from one state to another. It is taken as soon as all that it names holds.
struct Transition {
    static constexpr int kAnyButZero = -1'000'000;

    static void describe(Schema& schema);

    std::string from; ///< Empty for any state.
    std::string to;
    std::string trigger;
    std::string when; ///< A bool that must be true, or an integer that must equal `is`.
    int is = kAnyButZero;
    std::string unless; ///< A bool that must be false.
};

/// Plays named states of keyframes on the nodes below it, in game time. An unknown state, or a call on a hidden node,
/// is harmless. Shown again, it begins at its first state. Disabled, it stands still.
class Animator final : public Animated {
public:
    static void describe(Schema& schema);

    /// Does not restart the state that it is in already.
    void play(std::string_view state);
    /// Back to the authored pose and the first state.
    void reset();
    /// `reset`, then `play`.
    void restart(std::string_view state);
    /// Stays set until a transition takes it. One that no transition names starts the state of that name.
    void setTrigger(std::string_view name);
    void setBool(std::string_view name, bool value) { setInteger(name, value ? 1 : 0); }
    void setInteger(std::string_view name, int value);
    /// Takes over the other's states.
    void useStatesOf(const Animator& other);
    const std::string& state() const { return currentName(); }

private:
    void onShow() override;
    void onHide() override;
    bool step(float seconds) override;
    /// Enters the first state if it has not since the node was shown. False on a hidden node.
    bool begin();
    void enterFirstState();
    bool holds(const Transition& transition) const;
    int valueOf(std::string_view parameter) const;

    List<Transition> transitions_;
    Table<int> parameters_;
    bool begun_ = false;
};

} // namespace engine
