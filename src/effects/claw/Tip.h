#pragma once

#include "effects/claw/LineTip.h"
#include "engine/physics/Body.h"

namespace lessons {

/// The claw at the end of a `LineTip`. A tap anywhere shoots it out along the arm, and it comes back with the first
/// thing that it touches, or empty from the edge of the screen. A catch named "Dig" goes to the lesson as a tapped
/// item.
class Tip final : public Component {
public:
    static void describe(Schema& schema);

    /// Forgets the catch.
    void Reset();
    /// Heads home. A tip that is on its way already keeps its direction.
    void turnBack();

    float speed = 0;
    float speedBegin = 0; ///< World units a second, at the launch.
    Vec2 velocity;        ///< The direction of travel.
    float maxY = 0;       ///< The local height above which it is home.
    Vec3 prePosition;     ///< Its local position at rest.
    Ref<LineTip> lineTip;
    Ref<Node> dig;           ///< What it touched last.
    bool isBackDone = false; ///< It has touched something since the last `Reset`.

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onFixedStep() override;
    void onTriggerEnter(Node& other) override;

    void launch();
    void arrive();
    void handOver(const Payload& payload);
    bool isInView() const;

    Ref<Body> body_;
};

} // namespace lessons
