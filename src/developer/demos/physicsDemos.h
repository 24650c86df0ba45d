#pragma once

#include "core/Prelude.h"
#include "engine/physics/Body.h"

namespace lessons::developer {

/// Makes an object wherever the pointer is pressed, if there is room.
class ClickToSpawn final : public Component {
public:
    static void describe(Schema& schema);

    Template prefab;
    float requiredEmptyRadius = 0;

private:
    void onFrame() override;
};

/// A body of a random colour that swells and trails the pointer. It falls when it is let go or bumped.
class Grow final : public Component {
public:
    static void describe(Schema& schema);

    float acceleration = 2;
    float scaleStep = 5;
    float massStep = 10;
    float movementSmoothTime = 0.2F; ///< About how many seconds it lags behind the pointer.
    float movementMaxSpeed = 1;      ///< Units a second.

private:
    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(Node& /*other*/) override { stopGrowing(); }

    void followPointer();
    void stopGrowing();

    bool growing_ = true;
    float startTime_ = 0;
    float startMass_ = 0;
    Vec3 startScale_;
    Vec3 drift_;
};

/// Sends its player up and to the right for as long as the pointer is held.
class SpiderSquareController final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Body> player;
    float jump_amount = 100;

private:
    void onFrame() override;
};

/// A stop on a patrol, for whoever walks it.
class PatrolWaypoint final : public Component {
public:
    static void describe(Schema& schema);

    float StopProbability = 0.5F;
    float StopDuration = 3;
    float StopDurationVariation = 2;
};

} // namespace lessons::developer
