#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Walks a figure on stage when the scene starts, playing two states of its animator if it has one.
class ManyMove final : public Component {
public:
    /// The values of `Type`.
    enum Walk {
        ThreeLegs, ///< Sets off at once, and plays both states after the third waypoint.
        OneLeg,    ///< Waits, walks in the first state and arrives in the second.
        LongLeg,   ///< The same, but longer by the time that it waited. The second state is optional.
    };

    static void describe(Schema& schema);

    int Type = ThreeLegs;
    List<Vec3> vectorgo;      ///< The waypoints, as anchored positions.
    List<std::string> status; ///< The two states.
    float time = 2;           ///< Seconds before a one-legged walk.

private:
    void onStart() override;

    void walkThreeLegs();
    void walkOneLeg(float seconds, bool changesState);
    void playState(int index);
};

} // namespace lessons
